// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>

namespace tessarin {

struct Pip {
    float U;  // across the half, from its origin
    float V;  // down the half
};

struct CardSize {
    float Width;
    float Height;
};

// Only orientation 1 lies; every other value stands.
constexpr CardSize SizeOf(std::int32_t orientation)
{
    return orientation == 1 ? CardSize{100, 40} : CardSize{40, 100};
}

// The pips of one half showing `value` (none for 0 or above 6), and their radius.
std::span<const Pip> PipsOf(std::uint8_t value, std::int32_t orientation);
float PipRadius(std::uint8_t value);

}  // namespace tessarin
