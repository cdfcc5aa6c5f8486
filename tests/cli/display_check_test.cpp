// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayCheck.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tessarin {
namespace {

enum class Verdict { Starts, NoDisplay, NoWaylandPlatform };

struct DisplayCase {
    const char* what;
    QStringList arguments;
    DisplaySettings settings;
    Verdict verdict;
};

std::ostream& operator<<(std::ostream& out, const DisplayCase& c)
{
    return out << c.what;
}

class DisplayCheckTest : public testing::TestWithParam<DisplayCase> {};

const QString X = QStringLiteral(":0");
const QString Wayland = QStringLiteral("wayland-0");
const QString NoValue;

const DisplayCase DisplayCases[] = {
    {"nothing at all", {}, {NoValue, NoValue, NoValue, true}, Verdict::NoDisplay},
    {"nothing, no Wayland platform either", {}, {NoValue, NoValue, NoValue, false}, Verdict::NoDisplay},
    {"an X display", {}, {X, NoValue, NoValue, false}, Verdict::Starts},
    {"a Wayland display", {}, {NoValue, Wayland, NoValue, true}, Verdict::Starts},
    {"both", {}, {X, Wayland, NoValue, true}, Verdict::Starts},
    {"a Wayland display without the platform", {}, {NoValue, Wayland, NoValue, false}, Verdict::NoWaylandPlatform},
    {"X beside Wayland without the platform", {}, {X, Wayland, NoValue, false}, Verdict::Starts},
    // A named platform is Qt's to judge: offscreen needs no display, and Qt explains its own.
    {"QT_QPA_PLATFORM", {}, {NoValue, NoValue, QStringLiteral("offscreen"), false}, Verdict::Starts},
    {"-platform", {QStringLiteral("-platform"), QStringLiteral("offscreen")}, {NoValue, NoValue, NoValue, false},
     Verdict::Starts},
    {"--platform=", {QStringLiteral("--platform=vnc")}, {NoValue, NoValue, NoValue, false}, Verdict::Starts},
    {"another option", {QStringLiteral("-style"), QStringLiteral("fusion")}, {NoValue, NoValue, NoValue, true},
     Verdict::NoDisplay},
};

TEST_P(DisplayCheckTest, StartsOrSaysWhyNotInOneLine)
{
    const DisplayCase& c = GetParam();
    const std::optional<QString> missing = MissingDisplay(c.arguments, c.settings);
    switch (c.verdict) {
    case Verdict::Starts: EXPECT_FALSE(missing.has_value()); break;
    case Verdict::NoDisplay:
        ASSERT_TRUE(missing.has_value());
        EXPECT_EQ(*missing, QStringLiteral("tessarin: no display to open the game on: neither DISPLAY nor "
                                           "WAYLAND_DISPLAY is set."));
        break;
    case Verdict::NoWaylandPlatform:
        ASSERT_TRUE(missing.has_value());
        EXPECT_EQ(*missing, QStringLiteral("tessarin: cannot open the Wayland display: Qt's Wayland platform "
                                           "(qt6-wayland) is not installed."));
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayCheckTest, testing::ValuesIn(DisplayCases));

}  // namespace
}  // namespace tessarin
