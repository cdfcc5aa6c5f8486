// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChainTracker.h"

namespace tessarin::testing {
namespace {

// True when {a, b} and {c, d} are the same card in either order: 3-5 matches 5-3.
bool SameCard(int a, int b, int c, int d)
{
    return (a == c && b == d) || (a == d && b == c);
}

std::string Describe(const ChainEnds& ends)
{
    return std::to_string(ends.LeftTail) + "-" + std::to_string(ends.LeftInner) + " ... " +
           std::to_string(ends.RightInner) + "-" + std::to_string(ends.RightTail);
}

}  // namespace

ChainEnds ChainTracker::Ends() const
{
    // Read from the links alone; a chain must hold at least one link, since front and back of an
    // empty deque are undefined.
    return {links_.front().Left, links_.front().Right, links_.back().Left, links_.back().Right};
}

std::string ChainTracker::Join(int a, int b, const ChainEnds& now)
{
    const std::string card = std::to_string(a) + "-" + std::to_string(b);
    // Cleared first, so a join that fails reports 0.
    lastEnd_ = 0;
    if (links_.empty()) {
        // The first card is both end cards: its halves are the two tails, and each end's inner
        // value is the other tail, so card 2-5 must give the ends 2-5 ... 2-5.
        const bool fits = SameCard(a, b, now.LeftTail, now.RightTail) && now.LeftInner == now.RightTail &&
                          now.RightInner == now.LeftTail;
        if (!fits)
            return "first card " + card + " left the ends " + Describe(now);
        links_.push_back({now.LeftTail, now.RightTail});
        lastEnd_ = 1;
        return {};
    }
    const ChainEnds was = Ends();
    // The matched half faces inward; the other end keeps both its values.
    const bool joinsLeft = SameCard(a, b, was.LeftTail, now.LeftTail) && now.LeftInner == was.LeftTail &&
                           now.RightInner == was.RightInner && now.RightTail == was.RightTail;
    const bool joinsRight = SameCard(a, b, was.RightTail, now.RightTail) && now.RightInner == was.RightTail &&
                            now.LeftInner == was.LeftInner && now.LeftTail == was.LeftTail;
    if (joinsLeft) {
        // When both ends read alike the card could join either one; it goes on the left and
        // LastEnd reports 3.
        lastEnd_ = joinsRight ? 3 : 1;
        // The new link reads left to right: the new tail, then the old left tail it matched.
        links_.push_front({now.LeftTail, was.LeftTail});
        return {};
    }
    if (joinsRight) {
        lastEnd_ = 2;
        // Mirrored on the right: the old right tail, then the new tail; right tail 4 and card 4-6
        // give the link {4, 6}.
        links_.push_back({was.RightTail, now.RightTail});
        return {};
    }
    return "card " + card + " joined neither end of " + Describe(was) + ", now " + Describe(now);
}

}  // namespace tessarin::testing
