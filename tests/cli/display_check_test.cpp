// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayCheck.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tessarin {
namespace {

// One check of MissingDisplay: a name printed for the case, the command-line arguments without the
// program's name, the environment, and the single line expected.
struct DisplayCase {
    const char* what;
    QStringList arguments;
    // As the cases fill it, in order: the X display, the Wayland display, QT_QPA_PLATFORM, the
    // session type and the runtime folder.
    DisplaySettings settings;
    // The one line; empty when the program starts.
    const char* line;
};

// Lets gtest name a failing case by its description instead of its bytes.
std::ostream& operator<<(std::ostream& out, const DisplayCase& c)
{
    return out << c.what;
}

// The displays of this desktop: an X display :0, a Wayland socket wayland-0 in /run/user/1000,
// the xcb, Wayland and offscreen platforms installed.
const DisplayProbe Desktop{
    [](const QString& name) { return name == u":0"; },
    [](const QString& socket) { return socket == u"/run/user/1000/wayland-0"; },
    [](const QString& platform) { return platform == u"xcb" || platform == u"wayland" || platform == u"offscreen"; },
};
// The same without Qt's Wayland platform.
const DisplayProbe NoWaylandPlatform{Desktop.xDisplayOpens, Desktop.waylandSocketOpens,
                                     [](const QString& platform) { return platform != u"wayland"; }};

// Matches the folder of the only socket Desktop's probe accepts. With any other folder, wayland-0
// does not open.
const QString Runtime = QStringLiteral("/run/user/1000");
const QString X = QStringLiteral(":0");
const QString Wayland = QStringLiteral("wayland-0");
// A null QString, standing for a variable that is not set.
const QString NoValue;

// Unlike the command-line test's Line, no program name is put first.
QStringList Arguments(std::initializer_list<const char*> arguments)
{
    QStringList list;
    for (const char* argument : arguments)
        list << QString::fromUtf8(argument);
    return list;
}

const char* const NothingNamed =
    "tessarin: no display to open the game on: neither DISPLAY nor WAYLAND_DISPLAY is set.";

// Traced cases: a missing Wayland display beside a working X display still starts. When both are
// missing, the Wayland display is named first. QT_QPA_PLATFORM=wayland with WAYLAND_DISPLAY unset
// looks for wayland-0 in /run/user/1001 and fails, even though X opens. A -platform argument
// overrides QT_QPA_PLATFORM. With "wayland;xcb", X alone is enough. The offscreen platform needs
// neither a display nor a runtime folder. -style names no display, so the empty environment still
// fails.
const DisplayCase DisplayCases[] = {
    {"nothing at all", {}, {NoValue, NoValue, NoValue, NoValue, Runtime}, NothingNamed},
    {"an X display", {}, {X, NoValue, NoValue, NoValue, Runtime}, ""},
    {"a Wayland display", {}, {NoValue, Wayland, NoValue, NoValue, Runtime}, ""},
    {"a Wayland session without WAYLAND_DISPLAY", {}, {NoValue, NoValue, NoValue, "wayland", Runtime}, ""},
    {"both", {}, {X, Wayland, NoValue, NoValue, Runtime}, ""},
    {"an X display that is not there", {}, {":99", NoValue, NoValue, NoValue, Runtime},
     "tessarin: cannot open the X display ':99'."},
    {"a Wayland display that is not there", {}, {NoValue, "nonexistent", NoValue, NoValue, Runtime},
     "tessarin: cannot open the Wayland display 'nonexistent'."},
    {"neither of two is there", {}, {":99", "nonexistent", NoValue, NoValue, Runtime},
     "tessarin: cannot open the Wayland display 'nonexistent', nor the X display ':99'."},
    {"a missing Wayland display beside X", {}, {X, "nonexistent", NoValue, NoValue, Runtime}, ""},
    {"Wayland without a runtime folder", {}, {NoValue, Wayland, NoValue, NoValue, NoValue},
     "tessarin: cannot open the Wayland display 'wayland-0'."},
    {"-display with DISPLAY unset", Arguments({"-display", ":0"}), {NoValue, NoValue, NoValue, NoValue, Runtime}, ""},
    {"--display over a DISPLAY that is not there", Arguments({"--display", ":0"}),
     {":99", NoValue, NoValue, NoValue, Runtime}, ""},
    {"-display that is not there", Arguments({"-display", "nowhere:7"}), {X, NoValue, NoValue, NoValue, Runtime},
     "tessarin: cannot open the X display 'nowhere:7'."},
    {"-platform xcb without a display", Arguments({"-platform", "xcb"}), {NoValue, Wayland, NoValue, NoValue, Runtime},
     NothingNamed},
    {"QT_QPA_PLATFORM=wayland without Wayland", {}, {X, NoValue, "wayland", NoValue, "/run/user/1001"},
     "tessarin: cannot open the Wayland display 'wayland-0'."},
    {"--platform before QT_QPA_PLATFORM", Arguments({"--platform", "xcb"}), {X, NoValue, "wayland", NoValue, Runtime},
     ""},
    {"a list of platforms", {}, {X, NoValue, "wayland;xcb", NoValue, Runtime}, ""},
    {"offscreen needs no display", Arguments({"-platform", "offscreen"}), {NoValue, NoValue, NoValue, NoValue, NoValue},
     ""},
    {"a platform Qt does not have", Arguments({"-platform", "bogus"}), {X, NoValue, NoValue, NoValue, Runtime},
     "tessarin: cannot open a display on the platform 'bogus', which Qt does not have."},
    {"another option", Arguments({"-style", "fusion"}), {NoValue, NoValue, NoValue, NoValue, Runtime}, NothingNamed},
};

class DisplayCheckTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(DisplayCheckTest, StartsOrSaysWhichDisplayInOneLine)
{
    const DisplayCase& c = GetParam();
    // No value means the game starts, so the line must then be empty.
    const std::optional<QString> missing = MissingDisplay(c.arguments, c.settings, Desktop);
    EXPECT_EQ(missing.value_or(QString()), QString::fromUtf8(c.line));
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayCheckTest, testing::ValuesIn(DisplayCases));

// Desktop's probes, except that the wayland platform is missing.
TEST(DisplayCheck, AWaylandDisplayAloneNeedsQtsWaylandPlatform)
{
    const DisplaySettings wayland{NoValue, Wayland, NoValue, NoValue, Runtime};
    // With only a Wayland display, the missing platform is the reason given.
    EXPECT_EQ(MissingDisplay({}, wayland, NoWaylandPlatform),
              QStringLiteral("tessarin: cannot open the Wayland display: Qt's Wayland platform (qt6-wayland) is not "
                             "installed."));
    const DisplaySettings besideX{X, Wayland, NoValue, NoValue, Runtime};
    // With X also present, the missing Wayland platform does not stop the start.
    EXPECT_EQ(MissingDisplay({}, besideX, NoWaylandPlatform), std::nullopt);
}

// Only Qt's display and platform options given as name=value are split, keeping their dashes.
// "-style=fusion" passes through joined, and the program's name stays first.
TEST(DisplayCheck, ValuesJoinedByAnEqualsSignAreSplitForQt)
{
    std::string program = "tessarin";
    std::string platform = "--platform=offscreen";
    std::string display = "-display=:1";
    std::string style = "-style=fusion";
    // argv needs mutable char pointers. The strings above own the bytes and outlive the call.
    char* argv[] = {program.data(), platform.data(), display.data(), style.data()};
    const std::vector<std::string> expected{"tessarin", "--platform", "offscreen", "-display", ":1", "-style=fusion"};
    EXPECT_EQ(ArgumentsForQt(4, argv), expected);
}

}  // namespace
}  // namespace tessarin
