// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimTable.h"

#include <tuple>

namespace tessarin {

std::pair<std::uint8_t, std::uint8_t> SimTable::TailsAfter(int card, End end) const
{
    const Card c = CardAt[static_cast<std::size_t>(card)];
    if (left_ == EmptyChain)
        return {c.Left, c.Right};
    if (end == End::Left)
        return {c.Left == left_ ? c.Right : c.Left, right_};
    return {left_, c.Left == right_ ? c.Right : c.Left};
}

void SimTable::Lay(int card, End end)
{
    std::tie(left_, right_) = TailsAfter(card, end);
    CardSet& hand = hands_.at(static_cast<std::size_t>(turn_));
    hand &= ~(CardSet{1} << card);
    passes_ = 0;
    if (hand == 0)
        winner_ = turn_;
    else
        turn_ = (turn_ + 1) % PlayerCount;
}

}  // namespace tessarin
