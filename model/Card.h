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

    constexpr Card Turned() const { return {Right, Left}; }
    // The same card of the set, whichever way round either is read.
    constexpr bool SameAs(Card other) const { return *this == other || *this == other.Turned(); }
    constexpr Card SmallerFirst() const { return Left <= Right ? *this : Turned(); }

    // The board's one-byte form: the two values' decimal digits run together ("05" is 5), or 0
    // when that does not fit a byte.
    constexpr std::uint8_t Number() const
    {
        int scale = 10;
        while (scale <= Right)
            scale *= 10;
        const int value = Left * scale + Right;
        return value <= 255 ? static_cast<std::uint8_t>(value) : 0;
    }
    // Reads a number as its decimal text: first digit left, second digit right.
    static constexpr Card FromNumber(int number)
    {
        if (number >= 100)
            return {static_cast<std::uint8_t>(number / 100), static_cast<std::uint8_t>(number / 10 % 10)};
        return {static_cast<std::uint8_t>(number / 10), static_cast<std::uint8_t>(number % 10)};
    }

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
    constexpr int SetIndex() const
    {
        const Card card = SmallerFirst();
        int index = 0;
        for (int left = 0; left < card.Left; ++left)
            index += 7 - left;
        return index + card.Right - card.Left;
    }
};

}  // namespace tessarin
