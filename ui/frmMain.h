// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FieldAccessible.h"
#include "GameAnnouncer.h"
#include "GameTable.h"
#include "GameView.h"
#include "QtPrompter.h"
#include "ScoreWindowHolder.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;

namespace tessarin {

class Clock;
class PictureBox;
class Random;
struct Module1;

// The main window: the playing field, the status and tail labels, "Pass", the turn timer and
// the menus. The rules live in the game table; this window only shows and forwards, the field's
// keys included.
class frmMain final : public QMainWindow,
                      public AccessibleTableSource,
                      private GameView,
                      private QAccessible::ActivationObserver {
    Q_OBJECT
public:
    frmMain(Module1& module, const Clock& clock, Random& random);
    ~frmMain() override;

    GameTable& Table() { return table_; }
    // The game, for setting up a position.
    GameModel& Model() { return model_; }
    const QWidget* AccessibleField() const override;
    const TableView& AccessibleTable() const override;

    PictureBox* PicField;
    QLabel* rTail;
    QLabel* lTail;
    QLabel* lStatus;
    QPushButton* cmdPass;
    QTimer* Timer1;
    QAction* mnNew;
    QAction* mnExit;
    QAction* mnScore;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Refused while a box is open, as New is: the box lives on the stack of a handler that still
    // runs, and this window owns it.
    void closeEvent(QCloseEvent* event) override;

private:
    void ShowTurn(Player player) override;
    void ShowTails(std::uint8_t left, std::uint8_t right) override;
    void SetPassEnabled(bool enabled) override;
    void SetTimerEnabled(bool enabled) override;
    void ShowScore() override;
    void Tell(const Message& message) override;
    std::string AskTail() override;
    void TableChanged() override;
    // Made once an assistive technology listens.
    void accessibilityActiveChanged(bool active) override;

    void mnScore_Click();
    bool FieldKeyPress(const QKeyEvent& key);
    // The pixels of the focused card's outline; empty without one.
    QRect FocusedCardOutline() const;

    ScoreWindowHolder scoreWindow_;
    QtPrompter prompter_;
    GameModel model_;
    GameTable table_;
    std::unique_ptr<GameAnnouncer> announcer_;
};

}  // namespace tessarin
