// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DealQueue.h"
#include "FixedClock.h"
#include "SeededRandom.h"
#include "frmMain.h"
#include "Module1.h"
#include "PictureBox.h"
#include "Position.h"

#include <QPoint>
#include <QPointer>

#include <cstdint>

namespace tessarin::testing {

// The main window on the offscreen platform over a fixed clock and seeded cards. The window goes
// with the fixture, and so does any score window it opened.
class MainWindowFixture {
public:
    MainWindowFixture(FixedClock clock, std::uint64_t seed);
    ~MainWindowFixture();
    MainWindowFixture(const MainWindowFixture&) = delete;
    MainWindowFixture& operator=(const MainWindowFixture&) = delete;

    // Builds the window, not yet shown; it deals its first game.
    void Build();
    // Shows the window and waits until it is the active one.
    void Show();
    // Builds the window dealt exactly these hands, its timer stopped so that the test ticks it
    // itself, and shows it active.
    void Start(const HandNames& hands);
    // Makes the next deal put exactly these cards in these slots.
    void Queue(const HandNames& hands) { QueueDeal(random, hands); }

    // A key as the window system delivers it: to the focused widget, or to a shortcut.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void Tick() { table().Timer1_Timer(); }
    GameTable& table() { return window->Table(); }
    const GameState& state() const { return window->Table().State(); }
    // The window's game as it stands now, to change into a position, and taking it up.
    Position Now() const { return Position(state()); }
    void Arrange(const Position& position) { window->Model().StartFrom(position.State()); }

    // Field pixels to widget pixels of the picture box.
    static QPoint OnField(float x, float y);

    Module1 module;
    FixedClock clock;
    SeededRandom random;
    QPointer<frmMain> window;
};

}  // namespace tessarin::testing
