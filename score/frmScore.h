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
// the score module it is given at every paint. ScoreWindowHolder keeps it to one.
class frmScore final : public QWidget {
    Q_OBJECT
public:
    frmScore(const Module1& module, const ScoreLabels& labels);

    // Shows it modeless, brings it forward and draws the table as it is now.
    void ShowScore();

    PictureBox& Picture() const { return *PicScore; }
    const Module1& Scores() const { return module_; }
    const ScoreLabels& Labels() const { return labels_; }

private:
    const Module1& module_;
    const ScoreLabels labels_;
    PictureBox* PicScore;
};

}  // namespace tessarin
