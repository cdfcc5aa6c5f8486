// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace tessarin::testing {

// A card as two pip values in the order they read along the chain, left to right.
struct ChainLink {
    int Left;
    int Right;
};

// The two ends as the game states them: tail and inner value of each.
struct ChainEnds {
    int LeftTail;
    int LeftInner;
    int RightInner;
    int RightTail;
};

// Rebuilds the chain from the outside: each new chain card must join one end, matching that
// end's open value with one half and leaving its other half as the new tail, while the other
// end stays as it was.
class ChainTracker {
public:
    void Reset()
    {
        links_.clear();
        lastEnd_ = 0;
    }

    // Adds the card {a, b} after a placement that left the ends as `now`. Returns a fault
    // description, or "" when the card joins the chain as the ends say.
    std::string Join(int a, int b, const ChainEnds& now);

    // The end the latest card joined: 1 left, 2 right, 3 either (the ends read alike), 0 none.
    int LastEnd() const { return lastEnd_; }
    const std::deque<ChainLink>& Links() const { return links_; }
    bool Empty() const { return links_.empty(); }
    ChainEnds Ends() const;

private:
    std::deque<ChainLink> links_;
    int lastEnd_ = 0;
};

}  // namespace tessarin::testing
