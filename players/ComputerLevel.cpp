// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerLevel.h"

#include "ExpertPlayer.h"
#include "GoodPlayer.h"
#include "StandardPlayer.h"

namespace tessarin {

// Standard falls out of the switch to the return below, so it and any value outside the three
// listed cases all get "standard".
std::string_view NameOf(ComputerLevel level)
{
    switch (level) {
    case ComputerLevel::Good: return "good";
    case ComputerLevel::Expert: return "expert";
    case ComputerLevel::Standard: break;
    }
    return "standard";
}

// Names are matched exactly, in the order of ComputerLevels. A name that differs in case, or an
// empty one, finds no level and gives nullopt.
std::optional<ComputerLevel> LevelNamed(std::string_view name)
{
    for (const ComputerLevel level : ComputerLevels)
        if (NameOf(level) == name)
            return level;
    return std::nullopt;
}

// This has the same shape as NameOf: Standard and anything unmatched get a StandardPlayer. The
// caller owns the new player.
std::unique_ptr<TablePlayer> MakePlayer(ComputerLevel level)
{
    switch (level) {
    case ComputerLevel::Good: return std::make_unique<GoodPlayer>();
    case ComputerLevel::Expert: return std::make_unique<ExpertPlayer>();
    case ComputerLevel::Standard: break;
    }
    return std::make_unique<StandardPlayer>();
}

}  // namespace tessarin
