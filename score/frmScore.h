// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace tessarin {

class PictureBox;
struct Module1;

// The score window: at most one, a fixed tool window that draws the match's table from the
// shared score module at every paint.
class frmScore final : public QWidget {
    Q_OBJECT
public:
    // Creates the window if there is none, shows it modeless and brings it forward.
    static void ShowScore(const Module1& module);
    // The open window, or nullptr.
    static frmScore* Instance();

    PictureBox& Picture() const { return *PicScore; }

private:
    explicit frmScore(const Module1& module);

    const Module1& module_;
    PictureBox* PicScore;
};

}  // namespace tessarin
