// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ClockRandom.h"

#include "Clock.h"

namespace tessarin {
namespace {

std::uint64_t SplitMix64(std::uint64_t& state)
{
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

ClockRandom::ClockRandom(const Clock& clock, std::uint64_t initialState)
    : clock_(clock), state_(initialState)
{
}

void ClockRandom::Randomize()
{
    std::uint64_t mixed = clock_.Reading();
    state_ ^= SplitMix64(mixed);
}

double ClockRandom::Rnd()
{
    // 53 random bits give every double in [0, 1) on a uniform grid.
    return static_cast<double>(SplitMix64(state_) >> 11) * 0x1.0p-53;
}

}  // namespace tessarin
