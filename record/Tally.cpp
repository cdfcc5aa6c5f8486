// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Tally.h"

#include <algorithm>

namespace tessarin {
namespace {

// The most a hand can hold when the game ends: the seven highest cards but the winner's.
constexpr std::uint64_t MostPointsInGame = 69;

}  // namespace

void Tally::Add(const ScoredGame& game)
{
    ++Games;
    Points += game.points;
    switch (game.outcome) {
    case ScoredGame::Outcome::Won:
        ++Won;
        ++CurrentRun;
        BestRun = std::max(BestRun, CurrentRun);
        break;
    case ScoredGame::Outcome::Lost:
        ++Lost;
        CurrentRun = 0;
        break;
    case ScoredGame::Outcome::Blocked:
        ++Blocked;
        CurrentRun = 0;
        break;
    }
    if (game.matchWon) {
        ++Matches;
        if (*game.matchWon)
            ++MatchesWon;
    }
}

bool Tally::Consistent() const
{
    return Won + Lost + Blocked == Games && MatchesWon <= Matches && Matches <= Games && CurrentRun <= BestRun &&
           BestRun <= Won && Points <= MostPointsInGame * (Games - Won);
}

std::optional<double> Tally::PointsPerGame() const
{
    if (Games == 0)
        return std::nullopt;
    return static_cast<double>(Points) / static_cast<double>(Games);
}

}  // namespace tessarin
