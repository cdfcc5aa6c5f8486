// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Statistics.h"

namespace tessarin {

void Statistics::Add(const ScoredGame& game)
{
    // operator[] creates a zeroed tally the first time a level is seen.
    Levels[game.level].Add(game);
    Total.Add(game);
}

bool Statistics::Consistent() const
{
    Tally sum;
    for (const auto& [level, tally] : Levels) {
        if (!tally.Consistent())
            return false;
        sum.Matches += tally.Matches;
        sum.MatchesWon += tally.MatchesWon;
        sum.Games += tally.Games;
        sum.Won += tally.Won;
        sum.Lost += tally.Lost;
        sum.Blocked += tally.Blocked;
        sum.Points += tally.Points;
    }
    // The runs are copied from Total so the comparison tests only the summed counts;
    // Total.Consistent still checks the runs against its own won count.
    sum.BestRun = Total.BestRun;
    sum.CurrentRun = Total.CurrentRun;
    return Total.Consistent() && sum == Total;
}

}  // namespace tessarin
