// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Player.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tessarin {

inline constexpr int GamesPerMatch = 10;

// A player's result in one recorded game: the pips left in hand, 0 only for the winner (a hand of
// the 0-0 alone counts 25).
struct Result {
    std::uint8_t Points = 0;

    constexpr bool IsWin() const { return Points == 0; }
    friend constexpr bool operator==(Result, Result) = default;
};

// One result per player, in the order of play.
using GameResults = std::array<Result, PlayerCount>;

struct ScoreRow {
    std::array<Result, GamesPerMatch> Games{};
};

// The match's score table and the number of the game being played, shared by the model, which
// writes it, and whatever shows it. Games count from 1; the columns from GameNo on may still
// hold the previous match's results and are never shown.
struct Module1 {
    std::array<ScoreRow, PlayerCount> Scores{};
    std::int16_t GameNo = 0;

    // The games of the current match that have a result: GameNo - 1, at most a whole match.
    int RecordedGames() const { return std::clamp(GameNo - 1, 0, GamesPerMatch); }
    Result& Score(Player player, int game) { return Scores.at(IndexOf(player)).Games.at(game - 1); }
    Result Score(Player player, int game) const { return Scores.at(IndexOf(player)).Games.at(game - 1); }
    GameResults Game(int game) const
    {
        GameResults results{};
        for (const Player player : Players)
            results.at(IndexOf(player)) = Score(player, game);
        return results;
    }
};

}  // namespace tessarin
