// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayValue.h"

#include "SimTable.h"

#include <bit>
#include <limits>

namespace tessarin {
namespace {

// Shedding pips counts for more while the hand is large and as another player nears the end.
constexpr double PipWeight = -0.447;
constexpr double PipsPerCardLeft = 0.092;
constexpr double PipsPerCardOthersShed = 0.136;
constexpr double DoubleBonus = 1.179;
constexpr double FollowBonus = 0.193;
// A game blocked by this card scores what is left in hand.
constexpr double BlockedPointWeight = -0.559;
constexpr double OnlyMineBonus = 1.517;
constexpr double TailControlWeight = 0.146;
constexpr double ValueHeldWeight = 0.297;
constexpr double SameTailsBonus = 0.372;
// Left alone at the end, the 0-0 counts 25: keeping it costs more the fewer cards are left.
constexpr double BlankDoubleKeptWeight = -1.301;
constexpr double LastOfValuePenalty = -1.202;

}  // namespace

double PlayValue(const PlaySight& sight, int card, End end)
{
    const CardSet rest = sight.mine & ~(CardSet{1} << card);
    if (rest == 0)
        return std::numeric_limits<double>::max();
    const Card c = CardAt[static_cast<std::size_t>(card)];
    const auto [left, right] = TailsAfter(sight.leftTail, sight.rightTail, card, end);
    const CardSet open = Fitting(left, right);
    const int cardsLeft = std::popcount(rest);
    const int pips = c.Left + c.Right;

    double value = pips * (PipWeight + PipsPerCardLeft * cardsLeft +
                           PipsPerCardOthersShed * (HandSize - sight.fewestOthers));
    if (c.Left == c.Right)
        value += DoubleBonus;
    if ((rest & open) != 0)
        value += FollowBonus;
    if (((sight.others | rest) & open) == 0)
        value += BlockedPointWeight * Points(rest);
    else if ((sight.others & open) == 0 && (rest & open) != 0)
        value += OnlyMineBonus;
    value += TailControlWeight * (std::popcount(rest & WithValue.at(left)) + std::popcount(rest & WithValue.at(right)));
    unsigned held = 0;
    for (CardSet r = rest; r != 0; r &= r - 1) {
        const Card h = CardAt[static_cast<std::size_t>(std::countr_zero(r))];
        held |= 1U << h.Left | 1U << h.Right;
    }
    value += ValueHeldWeight * std::popcount(held);
    if (left == right)
        value += SameTailsBonus;
    if ((rest & SetOf({0, 0})) != 0)
        value += BlankDoubleKeptWeight * (HandSize + 1 - cardsLeft);
    const CardSet elsewhere = sight.others | rest;
    if ((elsewhere & WithValue.at(c.Left)) == 0 || (elsewhere & WithValue.at(c.Right)) == 0)
        value += LastOfValuePenalty;
    return value;
}

}  // namespace tessarin
