// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace tessarin {
namespace {

enum class Reading { BeforeQt, AfterQt };

// One command line and what it must give: no status means the game starts; otherwise the
// status and the first line of the text, on standard output for a status of 0, else on
// standard error.
struct Case {
    Reading reading;
    QStringList arguments;
    std::optional<int> status;
    QString firstLine;
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << (c.reading == Reading::BeforeQt ? "before Qt: " : "after Qt: ")
               << c.arguments.join(u' ').toStdString();
}

class CommandLineTest : public testing::TestWithParam<Case> {};

QStringList Line(std::initializer_list<const char*> words)
{
    QStringList arguments{QStringLiteral("/usr/games/tessarin")};
    for (const char* word : words)
        arguments << QString::fromUtf8(word);
    return arguments;
}

const QString Usage = QStringLiteral("Usage: tessarin [options]");
const QString Version = QStringLiteral("Tessarin " TESSARIN_VERSION);

const Case Cases[] = {
    {Reading::BeforeQt, Line({}), std::nullopt, {}},
    {Reading::BeforeQt, {}, std::nullopt, {}},
    {Reading::BeforeQt, Line({"--help"}), 0, Usage},
    {Reading::BeforeQt, Line({"-h"}), 0, Usage},
    {Reading::BeforeQt, Line({"-help"}), 0, Usage},
    {Reading::BeforeQt, Line({"--version"}), 0, Version},
    {Reading::BeforeQt, Line({"-v"}), 0, Version},
    {Reading::BeforeQt, Line({"--help", "--version"}), 0, Version},
    {Reading::BeforeQt, Line({"-platform", "offscreen", "--version"}), 0, Version},
    {Reading::BeforeQt, Line({"--bogus"}), 1, QStringLiteral("tessarin: Unknown option 'bogus'.")},
    {Reading::BeforeQt, Line({"--help", "--bogus"}), 1, QStringLiteral("tessarin: Unknown option 'bogus'.")},
    {Reading::BeforeQt, Line({"-hv"}), 1, QStringLiteral("tessarin: Unknown option 'hv'.")},
    {Reading::BeforeQt, Line({"--version=2"}), 1, QStringLiteral("tessarin: Unexpected value after '--version'.")},
    {Reading::BeforeQt, Line({"-platform"}), 1, QStringLiteral("tessarin: Missing value after '-platform'.")},
    {Reading::BeforeQt, Line({"-reverse", "-style"}), 1, QStringLiteral("tessarin: Missing value after '-style'.")},
    {Reading::BeforeQt, Line({"scores.txt"}), 1, QStringLiteral("tessarin: Unexpected argument 'scores.txt'.")},
    // Qt's own options, with one dash or two, are left to Qt; a value may look like an option.
    {Reading::BeforeQt, Line({"-platform", "offscreen", "-style=fusion", "-reverse"}), std::nullopt, {}},
    {Reading::BeforeQt, Line({"--display", ":1", "-name", "dominoes", "-qwindowtitle", "-v"}), std::nullopt, {}},
    {Reading::BeforeQt, Line({"-session", "1a2b", "-platformtheme", "gtk3", "-widgetcount"}), std::nullopt, {}},
    // After Qt took what it understood, only the program's own name may remain.
    {Reading::AfterQt, Line({}), std::nullopt, {}},
    {Reading::AfterQt, Line({"-display", ":1"}), 1, QStringLiteral("tessarin: Unknown option 'display'.")},
    {Reading::AfterQt, Line({"-platform=offscreen"}), 1, QStringLiteral("tessarin: Unknown option 'platform'.")},
    {Reading::AfterQt, Line({":1"}), 1, QStringLiteral("tessarin: Unexpected argument ':1'.")},
};

TEST_P(CommandLineTest, DecidesAndExplains)
{
    const Case& c = GetParam();
    const CommandLineOutcome outcome =
        c.reading == Reading::BeforeQt ? ReadCommandLine(c.arguments) : ReadLeftoverArguments(c.arguments);
    EXPECT_EQ(outcome.exitStatus, c.status);
    if (!c.status) {
        EXPECT_TRUE(outcome.standardOutput.isEmpty());
        EXPECT_TRUE(outcome.standardError.isEmpty());
        return;
    }
    const QString& text = *c.status == 0 ? outcome.standardOutput : outcome.standardError;
    const QString& silent = *c.status == 0 ? outcome.standardError : outcome.standardOutput;
    EXPECT_EQ(text.section(u'\n', 0, 0), c.firstLine);
    EXPECT_TRUE(text.endsWith(u'\n'));
    EXPECT_TRUE(silent.isEmpty());
    // An error is one line, then the usage.
    if (*c.status != 0) {
        EXPECT_EQ(text.section(u'\n', 1, 1), Usage);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineTest, testing::ValuesIn(Cases));

TEST(CommandLineHelp, NamesOurOptionsAndNotQtsOne)
{
    const QString help = ReadCommandLine(Line({"--help"})).standardOutput;
    EXPECT_TRUE(help.contains(QStringLiteral("-h, --help")));
    EXPECT_TRUE(help.contains(QStringLiteral("-v, --version")));
    EXPECT_FALSE(help.contains(QStringLiteral("--platform")));
}

}  // namespace
}  // namespace tessarin
