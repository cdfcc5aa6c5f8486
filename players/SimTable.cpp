// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimTable.h"

#include <tuple>

namespace tessarin {

// Only the card's values matter. On an empty chain they become both tails. Otherwise the value
// touching the chosen end is covered and the other is exposed: with tails 3 and 5, card 5-2 laid
// at the right gives 3 and 2.
std::pair<std::uint8_t, std::uint8_t> TailsAfter(std::uint8_t leftTail, std::uint8_t rightTail, int card, End end)
{
    const Card c = CardAt[static_cast<std::size_t>(card)];
    if (leftTail == EmptyChain)
        return {c.Left, c.Right};
    if (end == End::Left)
        return {c.Left == leftTail ? c.Right : c.Left, rightTail};
    return {leftTail, c.Left == rightTail ? c.Right : c.Left};
}

void SimTable::Lay(int card, End end)
{
    std::tie(left_, right_) = TailsAfter(card, end);
    CardSet& hand = hands_.at(static_cast<std::size_t>(turn_));
    hand &= ~(CardSet{1} << card);
    // A lay ends any run of passes, so Over's block needs PlayerCount passes with no card between
    // them.
    passes_ = 0;
    // The winner keeps the turn, so Turn still names them once Over holds.
    if (hand == 0)
        winner_ = turn_;
    else
        turn_ = (turn_ + 1) % PlayerCount;
}

}  // namespace tessarin
