// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EndToEnd.h"

#include <ostream>

namespace tessarin::testing {
namespace {

// "DESKTOP" in a value stands for the test's own X display.
struct StartCase {
    // The name each case shows under in test output, through the operator<< below.
    const char* what;
    QStringList environment;
    QStringList arguments;
    // The one line and status 1; empty when the main window must come up.
    const char* line;
};

// A failing case is printed by its name alone, not by its lists of strings.
std::ostream& operator<<(std::ostream& out, const StartCase& c)
{
    return out << c.what;
}

// When a case's line does not start with "tessarin:", it holds only the scale, and %1 takes it:
// "2" gives "tessarin: scaled by 2 the window would be larger than every screen; ...".
const char* const TooLarge = "tessarin: scaled by %1 the window would be larger than every screen; use a smaller "
                             "QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS.";

// Each case gives the environment, the arguments and the expected line. An empty line means the
// main window must come up and close cleanly; a bare number goes into TooLarge.
const StartCase StartCases[] = {
    {"an X display that is not there", {"DISPLAY=:99"}, {}, "tessarin: cannot open the X display ':99'."},
    {"a Wayland display that is not there", {"DISPLAY=", "QT_QPA_PLATFORM=", "WAYLAND_DISPLAY=nonexistent"}, {},
     "tessarin: cannot open the Wayland display 'nonexistent'."},
    {"-display that is not there", {}, {"-display", "nowhere:7"}, "tessarin: cannot open the X display 'nowhere:7'."},
    {"-display without DISPLAY", {"DISPLAY="}, {"-display", "DESKTOP"}, ""},
    {"--display= without DISPLAY", {"DISPLAY="}, {"--display=DESKTOP"}, ""},
    {"--platform= that Qt does not have", {}, {"--platform=nowhere"},
     "tessarin: cannot open a display on the platform 'nowhere', which Qt does not have."},
    {"QT_SCALE_FACTOR 1e308", {"QT_SCALE_FACTOR=1e308"}, {}, "1e+308"},
    {"QT_SCALE_FACTOR 100", {"QT_SCALE_FACTOR=100"}, {}, "100"},
    {"QT_SCALE_FACTOR 2 on 1280 x 1024", {"QT_SCALE_FACTOR=2"}, {}, "2"},
    {"QT_SCREEN_SCALE_FACTORS 0.0001", {"QT_SCREEN_SCALE_FACTORS=0.0001"}, {},
     "tessarin: the screens are scaled by 0.0001; the game needs a scale of 0.01 or more."},
    {"QT_SCALE_FACTOR 0", {"QT_SCALE_FACTOR=0"}, {},
     "tessarin: QT_SCALE_FACTOR is '0'; it must be a number of 0.01 or more."},
    {"QT_SCALE_FACTOR 1.2", {"QT_SCALE_FACTOR=1.2"}, {}, ""},
};

// Each entry of StartCases runs as its own test on the EndToEnd fixture.
class StartRefusal : public EndToEnd, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartRefusal, StartsOrEndsWithOneLine)
{
    const StartCase& c = GetParam();
    // The desktop and game are set up here rather than through Start, so that each case's own
    // environment and arguments reach the program.
    desktop = std::make_unique<Desktop>();
    ASSERT_TRUE(desktop->Ready()) << desktop->Log().toStdString();
    QStringList environment = c.environment;
    QStringList arguments = c.arguments;
    // Every "DESKTOP" inside a string is replaced, so "--display=DESKTOP" becomes "--display="
    // followed by the test's display name.
    environment.replaceInStrings(QStringLiteral("DESKTOP"), desktop->Name());
    arguments.replaceInStrings(QStringLiteral("DESKTOP"), desktop->Name());
    game = std::make_unique<GameProcess>(*desktop, environment, arguments);

    QString line = QString::fromUtf8(c.line);
    if (line.isEmpty()) {
        std::optional<TopWindow> window;
        // Each round waits up to 100 ms for an exit, so a program that refuses to start ends the
        // wait early instead of running it out. The next assert tells the two outcomes apart.
        ASSERT_TRUE(WaitFor([&] {
            window = desktop->Find(QStringLiteral("Tessarin"));
            return window.has_value() || game->WaitForExit(100);
        }));
        ASSERT_TRUE(window.has_value()) << "no window; output: " << game->Output().toStdString();
        desktop->Close(window->id);
        ASSERT_TRUE(game->WaitForExit(StuckAfter));
        EXPECT_TRUE(game->ExitedCleanly()) << "exit code " << game->ExitCode();
        return;
    }
    // Builds the full expected line for the scale cases: "1e+308" becomes the TooLarge sentence
    // with that factor.
    if (!line.startsWith(u"tessarin:"))
        line = QString::fromUtf8(TooLarge).arg(line);
    ASSERT_TRUE(game->WaitForExit(StuckAfter)) << "the program neither started nor ended";
    EXPECT_EQ(game->ExitCode(), 1);
    // The whole output must equal the one line plus a newline, so any other output, warnings
    // included, fails the case.
    EXPECT_EQ(game->Output(), line + u'\n');
}

INSTANTIATE_TEST_SUITE_P(DisplaysAndScales, StartRefusal, ::testing::ValuesIn(StartCases));

}  // namespace
}  // namespace tessarin::testing
