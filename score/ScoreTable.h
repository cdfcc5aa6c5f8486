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

// Where the table's texts and lines go, in pixels of the picture: the classic places, wider and
// taller where the words or the font need more room.
struct ScoreLayout {
    float FirstColumn = 110;
    float ColumnWidth = 50;
    // The line under the headers.
    float HeaderBottom = 50;
    float RowHeight = 30;

    // The places for names `nameWidth` wide, for columns whose widest text is `cellWidth` (the
    // last header aside, which has the table's margin to its right) and for text `textHeight`
    // high, as the font draws them.
    static ScoreLayout Fitting(float nameWidth, float cellWidth, float textHeight);

    float ColumnLeft(int game) const { return FirstColumn + static_cast<float>(game - 1) * ColumnWidth; }
    // A player's row by index from 0, under the header line.
    float RowTop(int row) const { return HeaderBottom + static_cast<float>(row) * RowHeight; }
    float TextTop(int row) const { return RowTop(row) + RowHeight / 2; }
    // The drawing area that holds it all, margins included.
    float Width(float lastHeaderWidth) const;
    float Height() const;
};

// Draws the match's table of results, the recorded games of the current match filled in.
void DrawScoreTable(Surface& surface, const Module1& module, const ScoreLabels& labels,
                    const ScoreLayout& layout = {});

}  // namespace tessarin
