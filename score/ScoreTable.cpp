// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScoreTable.h"

#include "Surface.h"
#include "Module1.h"

#include <string>

namespace tessarin {

void DrawScoreTable(Surface& surface, const Module1& module, const ScoreLabels& labels)
{
    surface.Clear();
    surface.SetDrawWidth(1);
    surface.SetForeColor(colors::Blue);
    const float right = surface.ScaleWidth() - 10;
    surface.Line(10, 10, right, 10);
    surface.Line(10, 50, right, 50);
    surface.Print(10, 25, labels.Corner);
    for (int game = 1; game <= GamesPerMatch; ++game)
        surface.Print(static_cast<float>(game * 50 + 60), 25, labels.Columns.at(game - 1));
    for (const Player player : Players) {
        const auto row = static_cast<int>(IndexOf(player));
        surface.SetForeColor(colors::Blue);
        const auto lineY = static_cast<float>(row * 30 + 80);
        surface.Line(10, lineY, right, lineY);
        const auto textY = static_cast<float>(row * 30 + 65);
        surface.Print(10, textY, labels.Rows.at(IndexOf(player)));
        for (int game = 1; game <= module.RecordedGames(); ++game) {
            const Result result = module.Score(player, game);
            const auto textX = static_cast<float>(game * 50 + 60);
            if (result.IsWin()) {
                surface.SetForeColor(colors::Red);
                surface.Print(textX, textY, labels.Win);
            } else {
                surface.SetForeColor(colors::Blue);
                // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on " " + std::to_string(...).
                std::string text(1, ' ');
                text += std::to_string(result.Points);
                surface.Print(textX, textY, text);
            }
        }
    }
}

}  // namespace tessarin
