// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Random.h"

#include <cstdint>

namespace tessarin {

// Replayable draws with no clock: each game starts from its own seed, so that game g deals the
// same hands whatever the players before it rolled.
class ArenaRandom final : public Random {
public:
    void Reseed(std::uint64_t seed) { state_ = seed; }
    void Randomize() override {}
    double Rnd() override;

private:
    std::uint64_t state_ = 0;
};

}  // namespace tessarin
