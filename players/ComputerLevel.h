// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TablePlayer.h"

#include <array>
#include <memory>
#include <optional>
#include <string_view>

namespace tessarin {

// How well the computers play; Standard is the rule the game was built with.
enum class ComputerLevel { Standard, Good, Expert };

inline constexpr std::array<ComputerLevel, 3> ComputerLevels{ComputerLevel::Standard, ComputerLevel::Good,
                                                             ComputerLevel::Expert};

// "standard", "good", "expert": the names kept in the settings and given on command lines.
std::string_view NameOf(ComputerLevel level);
std::optional<ComputerLevel> LevelNamed(std::string_view name);

std::unique_ptr<TablePlayer> MakePlayer(ComputerLevel level);

}  // namespace tessarin
