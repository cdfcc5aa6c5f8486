// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tessarin {

// One game scored into a match, as the record keeps it: the human's side of it.
struct ScoredGame {
    enum class Outcome { Won, Lost, Blocked };

    // The computer players' level the game was played at.
    std::string level;
    Outcome outcome = Outcome::Won;
    // The human's points in the game, 0 for a win.
    std::uint8_t points = 0;
    // Set when the game closed a match: whether the human ended it with the fewest points.
    std::optional<bool> matchWon;
};

}  // namespace tessarin
