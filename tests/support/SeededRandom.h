// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Random.h"

#include <cstdint>
#include <deque>
#include <random>

namespace tessarin::testing {

// Replayable draws: queued values first, then a seeded generator.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed = 1) : engine_(seed) {}

    void Randomize() override { ++randomizeCalls; }
    double Rnd() override
    {
        if (!queued.empty()) {
            const double value = queued.front();
            queued.pop_front();
            return value;
        }
        return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
    }

    std::deque<double> queued;
    long long randomizeCalls = 0;

private:
    std::mt19937_64 engine_;
};

}  // namespace tessarin::testing
