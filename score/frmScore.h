// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ScoreTable.h"

#include <QWidget>

namespace tessarin {

class PictureBox;
struct Module1;
struct ScoreLabels;

// The score window: a fixed, parentless tool window, deleted when closed, that draws the table of
// the score module it is given at every paint. ScoreWindowHolder keeps it to one. With the keyboard
// in it, the arrows, Home and End move from cell to cell for a screen reader, and Escape closes it.
class frmScore final : public QWidget {
    Q_OBJECT
public:
    frmScore(const Module1& module, const ScoreLabels& labels);

    // Shows it modeless, brings it forward and draws the table as it is now.
    void ShowScore();
    // Shows it and gives it the keyboard, on the newest game's cell of the first row.
    void TakeKeyboard();

    // The cell the keyboard is on: a player's row and a game's column, counted from 0.
    struct Cell {
        int row = 0;
        int column = 0;
    };
    Cell CurrentCell() const { return current_; }

    PictureBox& Picture() const { return *PicScore; }
    const Module1& Scores() const { return module_; }
    const ScoreLabels& Labels() const { return labels_; }
    // Where the table's texts go, as the window's font and words need.
    const ScoreLayout& Layout() const { return layout_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MoveTo(int row, int column);
    void AnnounceCell();

    const Module1& module_;
    const ScoreLabels labels_;
    ScoreLayout layout_;
    PictureBox* PicScore;
    Cell current_;
};

}  // namespace tessarin
