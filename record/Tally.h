// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScoredGame.h"

#include <cstdint>
#include <optional>

namespace tessarin {

// The counts of one level, or of all of them: matches and games played and won, the human's
// points, and runs of won games (a lost or blocked game ends a run).
struct Tally {
    std::uint64_t Matches = 0;
    std::uint64_t MatchesWon = 0;
    std::uint64_t Games = 0;
    std::uint64_t Won = 0;
    std::uint64_t Lost = 0;
    std::uint64_t Blocked = 0;
    std::uint64_t Points = 0;
    std::uint64_t BestRun = 0;
    std::uint64_t CurrentRun = 0;

    void Add(const ScoredGame& game);
    // Whether the counts could have come from games at all: a hand-edited or damaged record
    // shows here.
    bool Consistent() const;
    // Nothing before the first game.
    std::optional<double> PointsPerGame() const;

    friend bool operator==(const Tally&, const Tally&) = default;
};

}  // namespace tessarin
