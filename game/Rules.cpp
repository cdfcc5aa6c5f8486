// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Rules.h"

namespace tessarin {

Fit FitOf(const GameState& state, std::uint8_t left, std::uint8_t right)
{
    // A left tail of EmptyChain marks a chain with no card yet, so any card leads.
    if (state.LeftTail == EmptyChain)
        return Fit::Leads;
    // Checked before the single tails so the pair of both tails, either way round, reports the
    // choice.
    if ((right == state.RightTail && left == state.LeftTail) || (right == state.LeftTail && left == state.RightTail))
        return Fit::BothTails;
    // The left tail wins a tie: with tails 3 and 3, the card 3:5 reports LeftTail.
    if (left == state.LeftTail || right == state.LeftTail)
        return Fit::LeftTail;
    if (left == state.RightTail || right == state.RightTail)
        return Fit::RightTail;
    return Fit::NoTail;
}

int FirstFittingSlot(const GameState& state, std::int32_t player)
{
    // On an empty chain every held card leads, so the first held slot is returned.
    for (int slot = 1; slot <= HandSize; ++slot) {
        const HandSlot& card = state.Hand(player, slot);
        if (card.InHand && FitOf(state, card.Left, card.Right) != Fit::NoTail)
            return slot;
    }
    return 0;
}

bool CanPlay(const GameState& state, std::int32_t player)
{
    return FirstFittingSlot(state, player) != 0;
}

}  // namespace tessarin
