// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMainWindow>

namespace tessarin {

class PictureBox;

namespace bench {

// The floor the game window is measured against: the same menus, field with its backing image,
// labels, button and ticking timer, and nothing of the game.
class ReferenceWindow final : public QMainWindow {
    Q_OBJECT
public:
    ReferenceWindow();

private:
    PictureBox* field_;
};

}  // namespace bench
}  // namespace tessarin
