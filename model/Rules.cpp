// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules.h"

namespace tessarin {

Fit FitOf(const GameState& state, Card card)
{
    if (state.ChainEmpty())
        return Fit::Leads;
    const auto [left, right] = card;
    if ((right == state.RightTail && left == state.LeftTail) || (right == state.LeftTail && left == state.RightTail))
        return Fit::BothTails;
    if (left == state.LeftTail || right == state.LeftTail)
        return Fit::LeftTail;
    if (left == state.RightTail || right == state.RightTail)
        return Fit::RightTail;
    return Fit::NoTail;
}

std::optional<End> EndWithoutAsking(Fit fit)
{
    switch (fit) {
    case Fit::Leads:
    case Fit::LeftTail: return End::Left;
    case Fit::RightTail:
    case Fit::BothTails: return End::Right;
    case Fit::NoTail: break;
    }
    return std::nullopt;
}

int FirstFittingSlot(const GameState& state, Player player)
{
    for (int slot = 1; slot <= HandSize; ++slot) {
        const HandSlot& card = state.Hand(player, slot);
        if (card.InHand && FitOf(state, card) != Fit::NoTail)
            return slot;
    }
    return 0;
}

bool CanPlay(const GameState& state, Player player)
{
    return FirstFittingSlot(state, player) != 0;
}

}  // namespace tessarin
