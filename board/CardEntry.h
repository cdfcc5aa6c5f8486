// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Card.h"
#include "CardNumber.h"

#include <cstdint>

namespace tessarin {

// How a card lies; the board itself takes any other number for standing.
enum class Orientation : std::int32_t { Lying = 1, Standing = 2 };

inline constexpr std::int32_t Lying = static_cast<std::int32_t>(Orientation::Lying);
inline constexpr std::int32_t Standing = static_cast<std::int32_t>(Orientation::Standing);
inline constexpr std::int32_t FaceUp = 1;
inline constexpr std::int32_t FaceDown = 2;

// One drawn card of the board's list.
struct CardEntry {
    float X1 = 0;
    float Y1 = 0;
    float X2 = 0;
    float Y2 = 0;
    std::uint8_t Value = 0;  // CardNumber() of the card as drawn
    std::int32_t Orient = 0;
    std::int32_t Side = 0;  // 1 face up, 2 face down

    Card Drawn() const { return CardOfNumber(Value); }
};

}  // namespace tessarin
