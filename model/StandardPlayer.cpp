// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "StandardPlayer.h"

#include "Rules.h"

namespace tessarin {

std::optional<Move> StandardPlayer::ChooseMove(const SeatView& view, Dice& dice)
{
    // A computer leads only the first move of a game, with all seven cards in hand.
    if (view.leftTail == EmptyChain)
        return Move{view.hand.at(static_cast<std::size_t>(dice.Roll(HandSize) - 1)), End::Left};
    for (const HandSlot& card : view.hand) {
        if (!card.InHand)
            continue;
        if (const std::optional<End> end = EndWithoutAsking(FitOf(view.leftTail, view.rightTail, card)))
            return Move{card, *end};
    }
    return std::nullopt;
}

}  // namespace tessarin
