// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EndToEnd.h"

#include <ostream>

namespace tessarin::testing {
namespace {

// MainBesideScore is the main window with the score window open; MainUnderEndBox is the main
// window while the box that ends the game shows.
enum class Which { Notice, Score, Box, Main, MainBesideScore, MainUnderEndBox, GameMenu };
// Kill goes to the desktop's Kill, and Delete is a close request through Close.
enum class How { Destroy, Kill, Delete };
// What must follow: the program goes on (the main window with a deal; a box asked for again
// shows), the window opens again, the program ends (with 0, or as a killed client does), the
// keyboard and the mouse work at once.
enum class Then { GoesOn, OpensAgain, EndsWithZero, Ends, InputWorks };

struct LossCase {
    const char* what;
    Which which;
    How how;
    Then then;
};

std::ostream& operator<<(std::ostream& out, const LossCase& c)
{
    return out << c.what;
}

// Each case pairs a window and a way of losing it with what must follow. The "killed" cases only
// require an exit.
const LossCase LossCases[] = {
    {"notice destroyed", Which::Notice, How::Destroy, Then::GoesOn},
    {"notice asked to close", Which::Notice, How::Delete, Then::GoesOn},
    {"notice's client killed", Which::Notice, How::Kill, Then::Ends},
    {"score window destroyed", Which::Score, How::Destroy, Then::OpensAgain},
    {"score window asked to close", Which::Score, How::Delete, Then::OpensAgain},
    {"box asked to close", Which::Box, How::Delete, Then::GoesOn},
    {"main window destroyed", Which::Main, How::Destroy, Then::EndsWithZero},
    {"main window asked to close", Which::Main, How::Delete, Then::EndsWithZero},
    {"main window destroyed beside the score window", Which::MainBesideScore, How::Destroy, Then::EndsWithZero},
    {"main window destroyed under the end box", Which::MainUnderEndBox, How::Destroy, Then::EndsWithZero},
    {"main window's client killed", Which::Main, How::Kill, Then::Ends},
    {"Game menu destroyed", Which::GameMenu, How::Destroy, Then::InputWorks},
};

class WindowLoss : public EndToEnd, public ::testing::WithParamInterface<LossCase> {
protected:
    // Maps the case's How onto the desktop call that takes the window away.
    void Lose(unsigned long window, How how) const
    {
        switch (how) {
        case How::Destroy: desktop->Destroy(window); break;
        case How::Kill: desktop->Kill(window); break;
        case How::Delete: desktop->Close(window); break;
        }
    }

    // Recognises the notice by its size of 1001 x 275 alone and returns the first such window, or
    // nullopt when none shows.
    std::optional<TopWindow> Notice() const
    {
        for (const TopWindow& window : desktop->Windows()) {
            if (window.geometry.size() == QSize(1001, 275))
                return window;
        }
        return std::nullopt;
    }

    // The window of the case, brought up; 0 when it did not come.
    unsigned long BringUp(Which which)
    {
        switch (which) {
        case Which::Notice: {
            // The notice comes up through Launch at 1280 x 1024, with FAKETIME set from
            // GameProcess::DayShift(true), instead of through Start.
            Launch(QSize(1280, 1024), {QStringLiteral("FAKETIME=") + GameProcess::DayShift(true)});
            std::optional<TopWindow> notice;
            // WaitFor's result is ignored here; the assignment inside the lambda keeps the last
            // lookup, and a missed notice shows up as 0.
            WaitFor([&] { return (notice = Notice()).has_value(); });
            return notice ? notice->id : 0;
        }
        case Which::Score:
        // Both cases open the score window the same way; MainBesideScore then returns the main
        // window's id instead of the score window's.
        case Which::MainBesideScore: {
            Start();
            ScoreMenu();
            WaitFor([&] { return ScoreShown(); });
            const std::optional<TopWindow> score = desktop->Find(QStringLiteral("Score"));
            if (!score)
                return 0;
            return which == Which::Score ? score->id : mainWindow.id;
        }
        case Which::Box:
            Start();
            ClickField(Computer2Slot(3).center(), 3);
            WaitFor([&] { return Boxes().size() == 1; });
            // Boxes is asked again, so a wait that timed out yields 0 rather than a stale id.
            return Boxes().size() == 1 ? Boxes().front().id : 0;
        case Which::Main: Start(); return mainWindow.id;
        case Which::MainUnderEndBox:
            Start();
            // Passing brings up no box before the one that ends the game.
            WaitFor([&] {
                if (Boxes().empty() && Shot().PassEnabled())
                    Pass();
                return !Boxes().empty();
            });
            return Boxes().empty() ? 0 : mainWindow.id;
        case Which::GameMenu: {
            Start();
            const std::optional<TopWindow> menu = OpenGameMenu();
            return menu ? menu->id : 0;
        }
        }
        // Reached only for a Which value outside the listed enumerators.
        return 0;
    }
};

TEST_P(WindowLoss, TheProgramGoesOnAsIfTheWindowWereClosed)
{
    const LossCase& c = GetParam();
    const unsigned long window = BringUp(c.which);
    // A fatal assertion inside a helper such as Start returns only from that helper, so the test
    // stops here if BringUp hit one.
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(window, 0UL) << "the window did not come up";
    Lose(window, c.how);

    switch (c.then) {
    case Then::GoesOn:
        // For the notice, going on means the main window comes up next; the other GoesOn case is
        // the box.
        if (c.which == Which::Notice) {
            AwaitMainWindow();
            break;
        }
        // The box must go, and a further right click must bring up a new one.
        ASSERT_TRUE(WaitFor([&] { return Boxes().empty(); })) << "the box stays";
        ClickField(Computer2Slot(3).center(), 3);
        EXPECT_TRUE(WaitFor([&] { return Boxes().size() == 1; })) << "the game took no more clicks";
        break;
    case Then::OpensAgain:
        // The lost score window must count as closed before Score can open it again.
        ASSERT_TRUE(WaitFor([&] { return !ScoreShown(); })) << "the score window stays";
        ScoreMenu();
        EXPECT_TRUE(WaitFor([&] { return ScoreShown(); })) << "\"Score\" shows no window";
        // It counts once, as the window it is: closing it and the main window ends the program.
        desktop->Close(desktop->Find(QStringLiteral("Score"))->id);
        desktop->Close(mainWindow.id);
        ASSERT_TRUE(game->WaitForExit(StuckAfter)) << "the program runs on without a window";
        EXPECT_TRUE(game->ExitedCleanly()) << "exit code " << game->ExitCode();
        break;
    case Then::EndsWithZero:
        if (c.which == Which::MainBesideScore) {
            // The score window outlives the main window and keeps the program until it closes.
            EXPECT_FALSE(game->WaitForExit(2000)) << "the program ended with its score window open";
            ASSERT_TRUE(ScoreShown());
            desktop->Close(desktop->Find(QStringLiteral("Score"))->id);
        }
        {
            // No window opens once the main window is gone, not even the end of game's score.
            bool scoreShown = false;
            // scoreShown latches once any round sees a score window. MainBesideScore is left out
            // because its score window was open before the loss and was closed just above.
            ASSERT_TRUE(WaitFor([&] {
                scoreShown = scoreShown || (c.which != Which::MainBesideScore && ScoreShown());
                // Each round waits up to 100 ms for the exit, so the rounds keep looking for a
                // score window until the program ends.
                return game->WaitForExit(100);
            })) << "the program runs on without its window";
                    EXPECT_FALSE(scoreShown) << "the score window opened after the main window was gone";
        }
        EXPECT_TRUE(game->ExitedCleanly()) << "exit code " << game->ExitCode();
        break;
    case Then::Ends:
        // Only the exit is required here, not a clean exit status, since the program lost its
        // connection.
        EXPECT_TRUE(game->WaitForExit(StuckAfter)) << "the program runs on without its connection";
        break;
    case Then::InputWorks:
        ASSERT_TRUE(WaitFor([&] { return Boxes().empty(); })) << "the menu stays";
        // With the menu gone, the "s" key must still reach the program and bring up the score
        // window within 5000 ms.
        desktop->Key(QStringLiteral("s"));
        EXPECT_TRUE(WaitFor([&] { return ScoreShown(); }, 5000)) << "the key went nowhere";
        // Opening the Game menu again shows that mouse clicks reach the program too.
        EXPECT_TRUE(OpenGameMenu().has_value()) << "the click went nowhere";
        break;
    }
}

// Every entry of LossCases runs as its own test.
INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowLoss, ::testing::ValuesIn(LossCases));

}  // namespace
}  // namespace tessarin::testing
