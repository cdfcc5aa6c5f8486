// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEvents.h"
#include "ScoredGame.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace tessarin {

// Hears the games the model scores into the match and hands each on as the record keeps it, the
// match's last game with the match's outcome. A match counts only when every one of its games
// was heard.
class GameScorer final : public GameListener {
public:
    using Sink = std::function<void(const ScoredGame&)>;

    explicit GameScorer(Sink sink);

    // The computer players' level from the next scored game on.
    void SetLevel(std::string level);

    void Heard(const GameEvent& event) override;

    // Until levels can be chosen, every game is played at the built-in one.
    static constexpr const char* StandardLevel = "standard";

private:
    Sink sink_;
    std::string level_ = StandardLevel;
    // The match so far: each player's points, and how many of its games were heard in order.
    std::array<std::uint64_t, PlayerCount> matchPoints_{};
    int gamesHeard_ = 0;
};

}  // namespace tessarin
