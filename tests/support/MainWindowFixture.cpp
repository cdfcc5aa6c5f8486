// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"

#include "FindScoreWindow.h"

#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tessarin::testing {

MainWindowFixture::MainWindowFixture(FixedClock clock, std::uint64_t seed) : clock(clock), random(seed) {}

MainWindowFixture::~MainWindowFixture()
{
    // The window is held by a QPointer, so data() is null if Qt already destroyed it, and deleting
    // null does nothing.
    delete window.data();
    delete FindScoreWindow();
}

void MainWindowFixture::Build()
{
    window = new frmMain(module, clock, random);
}

void MainWindowFixture::Start(const HandNames& hands)
{
    // The deal must be queued before Build, since building the window deals its first game from
    // these draws.
    Queue(hands);
    Build();
    window->Timer1->stop();
    Show();
}

void MainWindowFixture::Show()
{
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

void MainWindowFixture::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(window->windowHandle(), key, modifiers);
}

QPoint MainWindowFixture::OnField(float x, float y)
{
    // Truncates toward zero, then shifts by the picture box border on both axes: with a border of
    // 2, field (10.7, 3.2) lands at (12, 5).
    return QPoint(static_cast<int>(x) + PictureBox::BorderWidth, static_cast<int>(y) + PictureBox::BorderWidth);
}

}  // namespace tessarin::testing
