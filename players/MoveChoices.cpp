// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoveChoices.h"

#include "SimTable.h"

#include <bit>

namespace tessarin {

std::vector<Move> MoveChoices(CardSet hand, std::uint8_t leftTail, std::uint8_t rightTail)
{
    // This is a table holding only this hand at seat 0, built just so that Playable, EndFor and
    // TwoWays apply the searches' own rules.
    const SimTable table({hand, 0, 0, 0}, leftTail, rightTail, 0, 0);
    std::vector<Move> moves;
    for (CardSet playable = table.Playable(); playable != 0; playable &= playable - 1) {
        const int card = std::countr_zero(playable);
        // The first move uses EndFor; a card that fits both ends adds a second move at the right
        // end.
        moves.push_back({CardAt[static_cast<std::size_t>(card)], table.EndFor(card)});
        if (table.TwoWays(card))
            moves.push_back({CardAt[static_cast<std::size_t>(card)], End::Right});
    }
    return moves;
}

}  // namespace tessarin
