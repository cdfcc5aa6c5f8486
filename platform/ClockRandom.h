// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Random.h"

#include <cstdint>

namespace tessarin {

class Clock;

// Folds each clock reading into its running state instead of restarting from it, so that many
// re-seeds within one tick of the clock still give independent draws.
class ClockRandom final : public Random {
public:
    explicit ClockRandom(const Clock& clock, std::uint64_t initialState = 0x9E3779B97F4A7C15ULL);

    void Randomize() override;
    double Rnd() override;

private:
    const Clock& clock_;
    std::uint64_t state_;
};

}  // namespace tessarin
