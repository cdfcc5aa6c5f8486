// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace tessarin {

// One drawn card of the board's list.
struct CardEntry {
    float X1 = 0;
    float Y1 = 0;
    float X2 = 0;
    float Y2 = 0;
    std::uint8_t Value = 0;  // 10 x left value + right value, as drawn
    std::int32_t Orient = 0;
    std::int32_t Side = 0;  // 1 face up, 2 face down
};

inline constexpr std::int32_t FaceUp = 1;
inline constexpr std::int32_t FaceDown = 2;
inline constexpr std::int32_t Lying = 1;
inline constexpr std::int32_t Standing = 2;

struct CardValues {
    std::uint8_t Left;
    std::uint8_t Right;
};

// Reads Value as its two-digit decimal text: first digit left, second digit right.
constexpr CardValues DecodeValue(int value)
{
    if (value >= 100)
        return {static_cast<std::uint8_t>(value / 100), static_cast<std::uint8_t>(value / 10 % 10)};
    return {static_cast<std::uint8_t>(value / 10), static_cast<std::uint8_t>(value % 10)};
}

}  // namespace tessarin
