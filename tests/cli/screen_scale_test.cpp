// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenScale.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tessarin {
namespace {

// A binary gigabyte, 1 073 741 824 bytes; the 8 GB given to most cases is far beyond what any
// picture here needs, so only the screen sizes decide them.
constexpr std::uint64_t GB = 1024ULL * 1024 * 1024;

// One row of the table: a description that also names the case in gtest's output, the screens
// handed to UnusableScreenScale, and the memory in bytes the program may use.
struct ScreenCase {
    const char* what;
    std::vector<ScaledScreen> screens;
    // Against this budget the field's picture is weighed: 873 x 505 pixels times 4 bytes times the
    // scale squared.
    std::uint64_t memory;
    // The one line; empty when the game starts.
    const char* line;
};

// Lets gtest print a failing parameter by its description rather than as raw bytes.
std::ostream& operator<<(std::ostream& out, const ScreenCase& c)
{
    return out << c.what;
}

// The scale goes into %1 as the row's own text, so "1e+308" must be spelled exactly as the checked
// code formats that number.
const char* const TooLarge = "tessarin: scaled by %1 the window would be larger than every screen; use a smaller "
                             "QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS.";

// Screens in the program's pixels (native size divided by the ratio). The window's client area is
// 886 x 545, the field's picture 873 x 505 at 4 bytes a pixel.
const ScreenCase ScreenCases[] = {
    {"unscaled", {{{1280, 1024}, 1}}, 8 * GB, ""},
    {"doubled on a large screen", {{{1280, 720}, 2}}, 8 * GB, ""},
    {"a small screen unscaled is the screen's matter", {{{800, 600}, 1}}, 8 * GB, ""},
    {"halved", {{{2560, 2048}, 0.5}}, 8 * GB, ""},
    {"the window exactly fits", {{{886, 545}, 2}}, 8 * GB, ""},
    {"doubled on 1280 x 1024", {{{640, 512}, 2}}, 8 * GB, "2"},
    {"a hundred", {{{12.8, 10.24}, 100}}, 8 * GB, "100"},
    {"1e308", {{{0, 0}, 1e308}}, 8 * GB, "1e+308"},
    {"too large on the first screen, fits the second", {{{640, 512}, 2}, {{1920, 1080}, 1}}, 8 * GB, ""},
    {"a screen scaled under a hundredth", {{{12'800'000, 10'240'000}, 0.0001}}, 8 * GB, "small"},
    {"one screen under a hundredth beside a usable one", {{{12'800'000, 10'240'000}, 0.0001}, {{1280, 1024}, 1}},
     8 * GB, ""},
    // 873 x 505 x 4 x 16 bytes: 27 MB, more than half of 48 MB.
    {"a picture over half the memory", {{{1920, 1080}, 4}}, 48 * 1024 * 1024, "memory"},
    {"a picture within it", {{{1920, 1080}, 4}}, 64 * 1024 * 1024, ""},
};

// Parameterised by ScreenCase; the suite below makes one test per row.
class ScreenScaleTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenScaleTest, StartsOrSaysWhyNotInOneLine)
{
    // Worked row: "doubled on 1280 x 1024" gives 640 x 512 program pixels, smaller than the 886 x
    // 545 client area, so the expected line carries "2"; "the window exactly fits" at 886 x 545
    // passes.
    const ScreenCase& c = GetParam();
    const std::optional<QString> line = UnusableScreenScale(c.screens, c.memory);
    // The row's line is a code: empty means no line, "small" and "memory" pick a fixed sentence,
    // and anything else is the scale inserted into TooLarge. In "memory", scale 4 gives 873 x 505
    // x 4 x 16 = 28 215 360 bytes; half of 64 MB, 32 MB, holds that, so the next row passes.
    const QString expected = QString::fromUtf8(c.line);
    if (expected.isEmpty())
        EXPECT_EQ(line, std::nullopt);
    else if (expected == u"small")
        EXPECT_EQ(line, QStringLiteral("tessarin: the screens are scaled by 0.0001; the game needs a scale of 0.01 or "
                                       "more."));
    else if (expected == u"memory")
        EXPECT_EQ(line, QStringLiteral("tessarin: scaled by 4 the playing field would need 27 MB, more than half of "
                                       "the 48 MB the program may use."));
    else
        EXPECT_EQ(line, QString::fromUtf8(TooLarge).arg(expected));
}

// Feeds every row of ScreenCases to the test in order.
INSTANTIATE_TEST_SUITE_P(Cases, ScreenScaleTest, testing::ValuesIn(ScreenCases));

}  // namespace
}  // namespace tessarin
