// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Card.h"

#include <cstdint>

namespace tessarin {

// The board's one-byte form of a card as drawn: the two values' decimal digits run together
// ("05" is 5), or 0 when that does not fit a byte.
constexpr std::uint8_t CardNumber(Card card)
{
    int scale = 10;
    while (scale <= card.Right)
        scale *= 10;
    const int value = card.Left * scale + card.Right;
    return value <= 255 ? static_cast<std::uint8_t>(value) : 0;
}

// Reads a number as its decimal text: first digit left, second digit right.
constexpr Card CardOfNumber(int number)
{
    if (number >= 100)
        return {static_cast<std::uint8_t>(number / 100), static_cast<std::uint8_t>(number / 10 % 10)};
    return {static_cast<std::uint8_t>(number / 10), static_cast<std::uint8_t>(number % 10)};
}

}  // namespace tessarin
