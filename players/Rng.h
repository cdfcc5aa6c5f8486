// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TablePlayer.h"

#include <cstdint>

namespace tessarin {

// A fast generator for a player's search, seeded from the table's dice alone, so that a move
// depends on nothing but what the seat has seen and the dice.
class Rng {
public:
    // Two rolls, one after the other: 60 bits.
    explicit Rng(Dice& dice) : state_(static_cast<std::uint64_t>(dice.Roll(1 << 30)) << 30)
    {
        state_ |= static_cast<std::uint64_t>(dice.Roll(1 << 30) - 1);
    }

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // 0..n-1.
    int Below(int n) { return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32); }

private:
    std::uint64_t state_;
};

}  // namespace tessarin
