// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeatKnowledge.h"

namespace tessarin {

SeatKnowledge::SeatKnowledge(const SeatView& view)
    : seat_(view.seat), cardsLeft_(view.cardsLeft), leftTail_(view.leftTail), rightTail_(view.rightTail)
{
    for (const HandSlot& card : view.hand) {
        unseen_ &= ~SetOf(card);
        if (card.InHand)
            mine_ |= SetOf(card);
    }
    for (const TurnSeen& turn : view.turns) {
        if (turn.card) {
            unseen_ &= ~SetOf(*turn.card);
            passesInARow_ = 0;
            continue;
        }
        ++passesInARow_;
        // A pass before the first card tells nothing.
        if (turn.leftTail != EmptyChain)
            lacks_.at(IndexOf(turn.player)) |= 1U << turn.leftTail | 1U << turn.rightTail;
    }
}

}  // namespace tessarin
