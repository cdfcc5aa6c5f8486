// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Module1.h"

#include <array>
#include <string>

namespace tessarin {

class Surface;

// The words of the table, as the window gives them.
struct ScoreLabels {
    // The window's caption.
    std::string Title;
    // Over the names.
    std::string Corner;
    std::array<std::string, PlayerCount> Rows;
    std::array<std::string, GamesPerMatch> Columns;
    std::string Win;
};

// Draws the match's table of results, the recorded games of the current match filled in.
void DrawScoreTable(Surface& surface, const Module1& module, const ScoreLabels& labels);

}  // namespace tessarin
