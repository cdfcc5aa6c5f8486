// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EndToEnd.h"

#include <QThread>

namespace tessarin::testing {
namespace {

bool SanitizerReport(const QString& output)
{
    return output.contains(QStringLiteral("ERROR: AddressSanitizer")) ||
           output.contains(QStringLiteral("ERROR: LeakSanitizer")) || output.contains(QStringLiteral("runtime error:"));
}

// Another X client destroys the values box: it counts as closed, and the game goes on as after
// its OK: the next right click brings up a box, and F2 deals.
TEST_F(EndToEnd, ABoxDestroyedByAnotherClientCountsAsClosed)
{
    Start();
    ClickField(Computer2Slot(3).center(), 3);
    ASSERT_TRUE(WaitFor([&] { return Boxes().size() == 1; })) << "no box";
    desktop->Destroy(Boxes().front().id);
    ASSERT_TRUE(WaitFor([&] { return Boxes().empty(); }));

    ClickField(Computer2Slot(3).center(), 3);
    ASSERT_TRUE(WaitFor([&] { return Boxes().size() == 1; })) << "the game took no more clicks";
    desktop->Key(QStringLiteral("Return"));
    ASSERT_TRUE(WaitFor([&] { return Boxes().empty(); }));
    ClickField(HumanSlot(2).center());
    EXPECT_TRUE(WaitFor([&] { return Shot().Ground(HumanSlot(2)); })) << "the human's card was not played";
    desktop->Close(mainWindow.id);
    ASSERT_TRUE(game->WaitForExit(StuckAfter));
    EXPECT_TRUE(game->ExitedCleanly()) << "exit code " << game->ExitCode();
    EXPECT_FALSE(SanitizerReport(game->Output())) << game->Output().toStdString();
}

// The main window destroyed by another client while its box is open: the box is cancelled and
// the program ends as the window's close ends it.
TEST_F(EndToEnd, TheMainWindowDestroyedUnderItsBoxEndsTheProgram)
{
    Start();
    ClickField(Computer2Slot(3).center(), 3);
    ASSERT_TRUE(WaitFor([&] { return Boxes().size() == 1; })) << "no box";
    desktop->Destroy(mainWindow.id);
    ASSERT_TRUE(game->WaitForExit(StuckAfter)) << "the program runs on without its window";
    EXPECT_TRUE(game->ExitedCleanly()) << "exit code " << game->ExitCode();
    EXPECT_FALSE(SanitizerReport(game->Output())) << game->Output().toStdString();
}

}  // namespace
}  // namespace tessarin::testing
