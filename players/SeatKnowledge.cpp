// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeatKnowledge.h"

#include <bit>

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
            // A lead tells nothing: every card fits.
            if (turn.player != seat_ && turn.leftTail != EmptyChain)
                plays_.push_back({IndexOf(turn.player), SetOf(*turn.card), Fitting(turn.leftTail, turn.rightTail)});
            passesInARow_ = 0;
            continue;
        }
        ++passesInARow_;
        // A pass before the first card tells nothing.
        if (turn.leftTail != EmptyChain)
            lacks_.at(IndexOf(turn.player)) |= 1U << turn.leftTail | 1U << turn.rightTail;
    }
}

double SeatKnowledge::Likelihood(const std::array<CardSet, PlayerCount>& hands) const
{
    // Back from the present, each hand grows by the cards its owner laid since.
    std::array<CardSet, PlayerCount> held = hands;
    double likelihood = 1;
    for (auto play = plays_.rbegin(); play != plays_.rend(); ++play) {
        CardSet& hand = held.at(play->player);
        hand |= play->card;
        likelihood /= std::popcount(hand & play->fitting);
    }
    return likelihood;
}

}  // namespace tessarin
