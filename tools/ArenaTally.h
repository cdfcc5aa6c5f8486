// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Module1.h"

#include <array>

namespace tessarin {

// A figure measured over the games and the half width of its 95 % interval.
struct Estimate {
    double value = 0;
    double interval = 0;
};

// The results of the games played, per seat.
class ArenaTally {
public:
    void Add(const GameResults& results);

    long long Games() const { return games_; }
    // Share of the games the seat won by emptying its hand.
    Estimate Won(Player seat) const;
    // Share of the games nobody won.
    Estimate Blocked() const;
    // The points the match recorded for the seat, a game.
    Estimate Points(Player seat) const;

private:
    long long games_ = 0;
    long long blocked_ = 0;
    std::array<long long, PlayerCount> won_{};
    std::array<double, PlayerCount> points_{};
    std::array<double, PlayerCount> squares_{};
};

}  // namespace tessarin
