// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DestroyedByAnotherClient.h"
#include "FindScoreWindow.h"
#include "MainWindowFixture.h"
#include "WindowDestroyWatch.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

namespace tessarin::testing {
namespace {

// Another program destroyed the open Game menu's window, and a key came in the same batch of
// events: the menu would take it while it still counts as open, so the key must find it closed.
TEST(LostMenuTest, AKeyRightAfterTheMenuWasDestroyedReachesTheWindow)
{
    MainWindowFixture fixture(FixedClock{11}, 3);
    fixture.Build();
    fixture.Show();
    const WindowDestroyWatch watch;
    QMenuBar* bar = fixture.window->menuBar();
    QMenu* game = bar->actions().at(0)->menu();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(bar->actions().at(0)).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->isVisible(); }));
    DestroyedByAnotherClient(*game);
    fixture.Key(Qt::Key_S);
    EXPECT_TRUE(QTest::qWaitFor([&] { return FindScoreWindow() != nullptr && FindScoreWindow()->isVisible(); }, 2000));
}

}  // namespace
}  // namespace tessarin::testing
