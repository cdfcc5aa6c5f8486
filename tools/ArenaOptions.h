// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ComputerLevel.h"
#include "Player.h"

#include <array>
#include <cstdint>
#include <string>
#include <variant>

namespace tessarin {

// What the arena is asked to play.
struct ArenaOptions {
    std::array<ComputerLevel, PlayerCount> seats{};
    long long games = 1000;
    std::uint64_t seed = 1;
    bool json = false;
    bool help = false;

    // The options, or the one line that says what is wrong with them.
    static std::variant<ArenaOptions, std::string> Parse(int argc, const char* const argv[]);
    static const char* Usage();
};

}  // namespace tessarin
