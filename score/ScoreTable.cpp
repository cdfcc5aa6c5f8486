// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "score/ScoreTable.h"

#include "platform/Surface.h"
#include "score/Module1.h"

#include <array>
#include <string>

namespace tessarin {

void DrawScoreTable(Surface& surface, const Module1& module)
{
    static constexpr std::array<const char*, PlayerCount> Names{"Player", "Computer1", "Computer2", "Computer3"};
    surface.Clear();
    surface.SetDrawWidth(1);
    surface.SetForeColor(colors::Blue);
    const float right = surface.ScaleWidth() - 10;
    surface.Line(10, 10, right, 10);
    surface.Line(10, 50, right, 50);
    surface.Print(10, 25, "Player");
    for (int game = 1; game <= GamesPerMatch; ++game)
        surface.Print(static_cast<float>(game * 50 + 60), 25, "Game " + std::to_string(game));
    for (int row = 1; row <= PlayerCount; ++row) {
        surface.SetForeColor(colors::Blue);
        const auto lineY = static_cast<float>(row * 30 + 50);
        surface.Line(10, lineY, right, lineY);
        const auto textY = static_cast<float>((row - 1) * 30 + 65);
        surface.Print(10, textY, Names[row - 1]);
        for (int game = 1; game <= module.GameNo - 1 && game <= GamesPerMatch; ++game) {
            const std::uint8_t score = module.Score(row, game);
            const auto textX = static_cast<float>(game * 50 + 60);
            if (score == 0) {
                surface.SetForeColor(colors::Red);
                surface.Print(textX, textY, "Win");
            } else {
                surface.SetForeColor(colors::Blue);
                // Appended: GCC 12 at -O3 warns falsely (-Wrestrict) on " " + std::to_string(...).
                std::string text(1, ' ');
                text += std::to_string(score);
                surface.Print(textX, textY, text);
            }
        }
    }
}

}  // namespace tessarin
