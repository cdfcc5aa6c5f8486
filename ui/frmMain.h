// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ComputerLevelSetting.h"
#include "ComputerSeats.h"
#include "FieldAccessible.h"
#include "GameAnnouncer.h"
#include "GameTable.h"
#include "GameView.h"
#include "Options.h"
#include "frmStatistics.h"
#include "QtPrompter.h"
#include "ScoreWindowHolder.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <memory>

class QAction;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTimer;

namespace tessarin {

class RecordSaver;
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
    // Standard, Good, Expert.
    std::array<QAction*, ComputerLevels.size()> mnLevels{};
    QAction* mnScore;
    QAction* mnSlow;
    QAction* mnNormal;
    QAction* mnFast;
    QAction* mnShowPlayable;
    QAction* mnStatistics;

    // The record of play, as the statistics window shows it.
    RecordSaver& Record() { return *record_; }
    // The open statistics window, or nothing.
    frmStatistics* StatisticsWindow() const { return statistics_; }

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
    void mnStatistics_Click();
    void AddOptions(QMenu& mnGame);
    void SetPace(Options::Pace pace);
    // The outlines of the human's cards that fit, on the human's turn with the option on.
    QList<QRect> PlayableOutlines() const;
    bool FieldKeyPress(const QKeyEvent& key);
    // The pixels of the focused card's outline; empty without one.
    QRect FocusedCardOutline() const;

    ScoreWindowHolder scoreWindow_;
    QtPrompter prompter_;
    GameModel model_;
    GameTable table_;
    ComputerLevelSetting levelSetting_;
    ComputerSeats computers_;
    std::unique_ptr<GameAnnouncer> announcer_;
    // The last key on the field asked for the moves.
    bool movesAsked_ = false;
    Options options_;
    std::unique_ptr<RecordSaver> record_;
    QPointer<frmStatistics> statistics_;
};

}  // namespace tessarin
