// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameTable.h"
#include "game/GameView.h"
#include "platform/qt/QtPrompter.h"

#include <QMainWindow>

class QAction;
class QLabel;
class QPushButton;
class QTimer;

namespace tessarin {

class Clock;
class PictureBox;
class Random;
struct Module1;

// The main window: the playing field, the status and tail labels, "Pass", the turn timer and
// the menus. The rules live in the game table; this window only shows and forwards.
class frmMain final : public QMainWindow, private GameView {
    Q_OBJECT
public:
    frmMain(Module1& module, const Clock& clock, Random& random);
    ~frmMain() override;

    GameTable& Table() { return table_; }

    PictureBox* PicField;
    QLabel* rTail;
    QLabel* lTail;
    QLabel* lStatus;
    QPushButton* cmdPass;
    QTimer* Timer1;
    QAction* mnNew;
    QAction* mnExit;
    QAction* mnScore;

private:
    void SetStatusCaption(std::string_view caption) override;
    void SetLeftTailCaption(std::string_view caption) override;
    void SetRightTailCaption(std::string_view caption) override;
    void SetPassEnabled(bool enabled) override;
    void SetTimerEnabled(bool enabled) override;
    void ShowScore() override;

    void mnScore_Click();

    Module1& module_;
    QtPrompter prompter_;
    GameTable table_;
};

}  // namespace tessarin
