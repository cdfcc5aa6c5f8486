// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

namespace tessarin {

inline constexpr int PlayerCount = 4;
inline constexpr int GamesPerMatch = 10;

struct ScoreRow {
    std::array<std::uint8_t, GamesPerMatch> Games{};
};

// The match's score table and the current game number, shared by the game table and the score
// window. Players and games count from 1.
struct Module1 {
    std::array<ScoreRow, PlayerCount> Scores{};
    std::int16_t GameNo = 0;

    std::uint8_t& Score(int player, int game) { return Scores.at(player - 1).Games.at(game - 1); }
    std::uint8_t Score(int player, int game) const { return Scores.at(player - 1).Games.at(game - 1); }
};

}  // namespace tessarin
