// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScoreTable.h"

#include "Surface.h"
#include "Module1.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace tessarin {
namespace {

constexpr float Margin = 10;
// Between a column's text and the next column's.
constexpr float Gap = 6;
// The classic picture's drawing area, inside its border.
constexpr float ClassicWidth = 629;
constexpr float ClassicHeight = 189;
constexpr float HeaderTop = 25;

}  // namespace

ScoreLayout ScoreLayout::Fitting(float nameWidth, float cellWidth, float textHeight)
{
    // Whole pixels, so that lines and cells fall on the picture's pixels.
    ScoreLayout layout;
    layout.FirstColumn = std::max(layout.FirstColumn, std::ceil(Margin + nameWidth + Gap));
    layout.ColumnWidth = std::max(layout.ColumnWidth, std::ceil(cellWidth + Gap));
    layout.HeaderBottom = std::max(layout.HeaderBottom, std::ceil(HeaderTop + textHeight + Gap));
    // The text sits in the lower half of its row, as in the classic table.
    layout.RowHeight = std::max(layout.RowHeight, 2 * std::ceil(textHeight + 1));
    return layout;
}

float ScoreLayout::Width(float lastHeaderWidth) const
{
    const float lastColumn = ColumnLeft(GamesPerMatch);
    return std::max(ClassicWidth, lastColumn + std::max(ColumnWidth, lastHeaderWidth) + Margin + Gap);
}

float ScoreLayout::Height() const
{
    return std::max(ClassicHeight, RowTop(PlayerCount) + Margin + Gap);
}

void DrawScoreTable(Surface& surface, const Module1& module, const ScoreLabels& labels, const ScoreLayout& layout)
{
    surface.Clear();
    surface.SetDrawWidth(1);
    surface.SetForeColor(colors::Blue);
    const float right = surface.ScaleWidth() - Margin;
    surface.Line(Margin, Margin, right, Margin);
    surface.Line(Margin, layout.HeaderBottom, right, layout.HeaderBottom);
    surface.Print(Margin, HeaderTop, labels.Corner);
    for (int game = 1; game <= GamesPerMatch; ++game)
        surface.Print(layout.ColumnLeft(game), HeaderTop, labels.Columns.at(game - 1));
    for (const Player player : Players) {
        const auto row = static_cast<int>(IndexOf(player));
        surface.SetForeColor(colors::Blue);
        const float lineY = layout.RowTop(row + 1);
        surface.Line(Margin, lineY, right, lineY);
        const float textY = layout.TextTop(row);
        surface.Print(Margin, textY, labels.Rows.at(IndexOf(player)));
        for (int game = 1; game <= module.RecordedGames(); ++game) {
            const Result result = module.Score(player, game);
            const float textX = layout.ColumnLeft(game);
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
