// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArenaOptions.h"
#include "ArenaTally.h"
#include "ComputerLevel.h"

#include <array>
#include <iosfwd>
#include <vector>

namespace tessarin {

// Every think time of a level's players, in milliseconds, by level.
using ThinkTimes = std::array<std::vector<double>, ComputerLevels.size()>;

// The arena's table: per seat the games won, the blocked games and the points a game with their
// 95 % intervals, then the think time a move per level that played; as text or as one JSON
// object.
void PrintReport(std::ostream& out, const ArenaOptions& options, const ArenaTally& tally, ThinkTimes times);

}  // namespace tessarin
