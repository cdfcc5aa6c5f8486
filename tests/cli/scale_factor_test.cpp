// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScaleFactor.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace tessarin {
namespace {

// QT_SCALE_FACTOR as set (none for unset), and whether the program refuses to start with it.
struct Case {
    std::optional<const char*> value;
    bool refused;
};

std::ostream& operator<<(std::ostream& out, const Case& c)
{
    return out << "QT_SCALE_FACTOR=" << (c.value ? *c.value : "(unset)");
}

class ScaleFactorTest : public testing::TestWithParam<Case> {};

const Case Cases[] = {
    {std::nullopt, false},
    {"1", false},
    {"2", false},
    {" 1.5 ", false},
    {"0.25", false},
    {"1e1", false},
    {"0.01", false},
    // Numbers Qt takes and cannot use.
    {"0", true},
    {"-0", true},
    {"-2", true},
    {"0.001", true},
    {"1e-9", true},
    {"nan", true},
    {"inf", true},
    {"-inf", true},
    // Qt does not read these as numbers and stays at 1.
    {"", false},
    {"two", false},
    {"2x", false},
    {"NaN", false},
    {"1e999", false},
};

TEST_P(ScaleFactorTest, RefusesWhatQtCannotUse)
{
    const Case& c = GetParam();
    const std::optional<QString> line =
        UnusableScaleFactor(c.value ? std::optional<QByteArray>(*c.value) : std::nullopt);
    ASSERT_EQ(line.has_value(), c.refused);
    if (c.refused) {
        EXPECT_EQ(*line, QStringLiteral("tessarin: QT_SCALE_FACTOR is '%1'; it must be a number of 0.01 or more.\n")
                             .arg(QString::fromLatin1(*c.value)));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaleFactorTest, testing::ValuesIn(Cases));

}  // namespace
}  // namespace tessarin
