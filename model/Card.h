// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace tessarin {

inline constexpr int CardsInSet = 28;

// A card by its two pip values, in the order that matters where it is used: smaller first in a
// hand, as drawn on the board, in reading order along the chain.
struct Card {
    std::uint8_t Left = 0;
    std::uint8_t Right = 0;

    friend constexpr bool operator==(Card, Card) = default;
    // An order for keys: by the left value, then the right.
    friend constexpr bool operator<(Card a, Card b) { return a.Left != b.Left ? a.Left < b.Left : a.Right < b.Right; }

    constexpr Card Turned() const { return {Right, Left}; }
    // The same card of the set, whichever way round either is read.
    constexpr bool SameAs(Card other) const { return *this == other || *this == other.Turned(); }
    constexpr Card SmallerFirst() const { return Left <= Right ? *this : Turned(); }

    // The set in ascending order of names, "00", "01", ..., "06", "11", ..., "66": index 0..27.
    static constexpr Card OfSetIndex(int index)
    {
        std::uint8_t left = 0;
        while (index > 6 - left) {
            index -= 7 - left;
            ++left;
        }
        return {left, static_cast<std::uint8_t>(left + index)};
    }
};

}  // namespace tessarin
