// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ChainReader.h"
#include "Desktop.h"
#include "FieldShot.h"
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

namespace tessarin::testing {

// The field's places of the hands, slots counting from 1, and of the first card of a game.
QRectF HumanSlot(int slot);
QRectF Computer1Slot(int slot);
QRectF Computer2Slot(int slot);
QRectF Computer3Slot(int slot);
QRectF CentrePlace();

using Hand = std::array<std::optional<Pips>, 7>;

// One desktop with the program on it for each test; every check is made on screenshots.
class EndToEnd : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program and waits until its window shows the first deal; `scale` device
    // pixels to a pixel when the environment scales the program.
    void Start(QSize screen = QSize(1280, 1024), const QStringList& environment = {}, int scale = 1);
    // Starts the program without waiting for a window.
    void Launch(QSize screen = QSize(1280, 1024), const QStringList& environment = {}, int scale = 1);
    // Waits until the main window shows the first deal.
    void AwaitMainWindow();

    FieldShot Shot() const;
    QPoint OnScreen(QPointF field) const;
    QRectF ScreenRect(const QRectF& field) const;
    // Waits end as soon as their condition holds. What must happen is given until StuckAfter,
    // which only tells a stuck program from a slow machine; shorter waits are for what may not
    // happen at all.
    static constexpr int StuckAfter = 60'000;
    bool WaitFor(const std::function<bool()>& condition, int milliseconds = StuckAfter) const;

    // Windows of the program other than the main window named like it: its message boxes.
    std::vector<TopWindow> Boxes() const;
    bool ScoreShown() const { return desktop->Find(QStringLiteral("Score")).has_value(); }
    // Fails unless the window carries the program's icon: the icon theme's pictures of 16 to 64 px.
    void ExpectAppIcon(unsigned long window, const char* what) const;

    void ClickField(QPointF field, int button = 1) const { desktop->Click(OnScreen(field), button); }
    void ClickPass() const { desktop->Click(OnScreen({518 + 40, 510 + 12})); }
    // "Game", then "New" or "Exit", with the mouse.
    void GameMenu(bool exit) const;
    // Opens the Game menu with a click on its title; the menu's window, if it opened.
    std::optional<TopWindow> OpenGameMenu() const;
    void ScoreMenu() const;

    static Hand ReadHand(const FieldShot& shot);
    // Waits for the human's turn, closing the boxes that come up meanwhile; false when the game
    // ends first (the score window shows).
    bool AwaitHumanTurn() const;
    // Clicks "Pass", or presses P, and waits for the tick that takes the turn on: until then
    // "Pass" stays enabled although the turn has passed.
    void Pass(bool byKey = false) const;
    // After the human's card in `slot` was played: waits until it has left the hand or a box has
    // come up, answering the tail question with its default; false when the card stays, as a card
    // that fits neither end does.
    bool AwaitPlayed(int slot) const;

    std::unique_ptr<Desktop> desktop;
    std::unique_ptr<GameProcess> game;
    TopWindow mainWindow;

private:
    QPointF FieldOrigin() const;

    int scale_ = 1;
    mutable QImage lastShot_;
    // The screenshot of the moment a check first failed, which tells more than the last one.
    class FailureShot;
    FailureShot* failureShot_ = nullptr;
};

}  // namespace tessarin::testing
