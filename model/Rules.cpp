// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rules.h"

namespace tessarin {

// The crosswise pair is checked before either single tail, so with tails 3 and 5 the card 3-5 or
// 5-3 is BothTails, not LeftTail; with equal tails 3 and 3, the card 3-3 is BothTails.
Fit FitOf(std::uint8_t leftTail, std::uint8_t rightTail, Card card)
{
    if (leftTail == EmptyChain)
        return Fit::Leads;
    const auto [left, right] = card;
    if ((right == rightTail && left == leftTail) || (right == leftTail && left == rightTail))
        return Fit::BothTails;
    // The left tail is tried before the right, so with tails 3 and 3 the card 3-5 comes out
    // LeftTail.
    if (left == leftTail || right == leftTail)
        return Fit::LeftTail;
    if (left == rightTail || right == rightTail)
        return Fit::RightTail;
    return Fit::NoTail;
}

Fit FitOf(const GameState& state, Card card)
{
    return FitOf(state.LeftTail, state.RightTail, card);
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

bool FitsEnd(std::uint8_t leftTail, std::uint8_t rightTail, Card card, End end)
{
    // On an empty chain, any card fits the left end and none fits the right.
    if (leftTail == EmptyChain)
        return end == End::Left;
    const std::uint8_t tail = end == End::Left ? leftTail : rightTail;
    return card.Left == tail || card.Right == tail;
}

// Leads counts as a fit, so on an empty chain any card still held makes this true; once every slot
// has left the hand, it is false.
bool CanPlay(const GameState& state, Player player)
{
    for (int slot = 1; slot <= HandSize; ++slot) {
        const HandSlot& card = state.Hand(player, slot);
        if (card.InHand && FitOf(state, card) != Fit::NoTail)
            return true;
    }
    return false;
}

}  // namespace tessarin
