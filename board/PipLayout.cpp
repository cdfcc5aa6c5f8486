// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PipLayout.h"

#include <array>
#include <vector>

namespace tessarin {
namespace {

using Layout = std::array<std::vector<Pip>, 7>;

// Halves of a lying card are 50 wide and 40 high.
const Layout LyingPips{{
    {},
    {{25, 20}},
    {{12.5F, 30}, {37.5F, 10}},
    {{12.5F, 30}, {25, 20}, {37.5F, 10}},
    {{12.5F, 10}, {37.5F, 10}, {12.5F, 30}, {37.5F, 30}},
    {{12.5F, 10}, {37.5F, 10}, {25, 20}, {12.5F, 30}, {37.5F, 30}},
    {{12.5F, 10}, {25, 10}, {37.5F, 10}, {12.5F, 30}, {25, 30}, {37.5F, 30}},
}};

// Halves of a standing card are 40 wide and 50 high.
const Layout StandingPips{{
    {},
    {{20, 25}},
    {{10, 12.5F}, {30, 37.5F}},
    {{10, 12.5F}, {20, 25}, {30, 37.5F}},
    {{10, 12.5F}, {30, 12.5F}, {10, 37.5F}, {30, 37.5F}},
    {{10, 12.5F}, {30, 12.5F}, {20, 25}, {10, 37.5F}, {30, 37.5F}},
    {{10, 12.5F}, {30, 12.5F}, {10, 25}, {30, 25}, {10, 37.5F}, {30, 37.5F}},
}};

}  // namespace

std::span<const Pip> PipsOf(std::uint8_t value, std::int32_t orientation)
{
    if (value > 6)
        return {};
    const Layout& layout = orientation == 1 ? LyingPips : StandingPips;
    return layout[value];
}

float PipRadius(std::uint8_t value)
{
    return value == 1 ? 8.0F : 5.0F;
}

}  // namespace tessarin
