// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EndToEnd.h"

namespace tessarin::testing {
namespace {

// The main window, the score window and a message box each carry the program's icon, as the X
// server holds it for the window manager. (The tail question's box is checked where it comes up,
// in TheTailQuestionAnsweredOneThenTwo.)
TEST_F(EndToEnd, EveryWindowCarriesTheIcon)
{
    Start();
    ExpectAppIcon(mainWindow.id, "main window");

    ScoreMenu();
    ASSERT_TRUE(WaitFor([&] { return ScoreShown(); })) << "the Score menu showed no window";
    const std::optional<TopWindow> score = desktop->Find(QStringLiteral("Score"));
    ASSERT_TRUE(score.has_value());
    ExpectAppIcon(score->id, "score window");
    desktop->Close(score->id);
    ASSERT_TRUE(WaitFor([&] { return !ScoreShown(); }));

    ClickField(Computer2Slot(3).center(), 3);
    ASSERT_TRUE(WaitFor([&] { return Boxes().size() == 1; })) << "a right click showed no box";
    ExpectAppIcon(Boxes().front().id, "message box");
    desktop->Key(QStringLiteral("Return"));
    EXPECT_TRUE(WaitFor([&] { return Boxes().empty(); }));
}

}  // namespace
}  // namespace tessarin::testing
