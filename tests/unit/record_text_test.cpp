// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessarin {
namespace {

using Status = RecordText::Parsed::Status;

// One lost standard match of 12 games, and an expert game won.
const std::string Written = "# Tessarin's record of play; the manual page tells its format.\n"
                            "tessarin-record 1\n"
                            "total matches 1 matches-won 0 games 13 won 4 lost 7 blocked 2 points 180 best-run 2 "
                            "current-run 1\n"
                            "level expert matches 0 matches-won 0 games 1 won 1 lost 0 blocked 0 points 0 best-run 1 "
                            "current-run 1\n"
                            "level standard matches 1 matches-won 0 games 12 won 3 lost 7 blocked 2 points 180 "
                            "best-run 2 current-run 0\n"
                            "end\n";

// Builds the statistics that Written holds; each brace list follows the written fields in order:
// matches, matches-won, games, won, lost, blocked, points, best-run, current-run. The total's
// games 13, won 4 and points 180 are the sums of the two levels, but its best-run 2 is not (2 + 1
// would be 3).
Statistics Example()
{
    Statistics statistics;
    statistics.Levels["standard"] = {1, 0, 12, 3, 7, 2, 180, 2, 0};
    statistics.Levels["expert"] = {0, 0, 1, 1, 0, 0, 0, 1, 1};
    statistics.Total = {1, 0, 13, 4, 7, 2, 180, 2, 1};
    return statistics;
}

// Replaces only the first occurrence of from, which must occur in text: otherwise find returns
// npos and replace throws std::out_of_range.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    return text.replace(text.find(from), from.size(), to);
}

TEST(RecordText, WritesTheDocumentedLinesAndReadsThemBack)
{
    // The text must match byte for byte, comment line included, and it lists expert before
    // standard even though standard is set first.
    EXPECT_EQ(RecordText::Serialise(Example()), Written);
    const RecordText::Parsed parsed = RecordText::Parse(Written);
    EXPECT_EQ(parsed.status, Status::Read);
    EXPECT_EQ(parsed.statistics, Example());
    // Default-constructed statistics must also serialise to a record that reads back.
    EXPECT_EQ(RecordText::Parse(RecordText::Serialise({})).status, Status::Read);
}

TEST(RecordText, AnyFileCutShortIsDamaged)
{
    // Every proper prefix must be refused, from the empty string up to the text that lacks only
    // its final newline, so no text reads as a record before its complete end line.
    for (std::size_t length = 0; length < Written.size(); ++length)
        EXPECT_EQ(RecordText::Parse(Written.substr(0, length)).status, Status::Damaged) << length;
}

TEST(RecordText, RefusesWhatIsNotARecord)
{
    // Each case breaks one rule in an otherwise sound record. The total-line cases cut from
    // "total" up to the first "level". The inconsistent level sets standard's blocked to 3, so
    // won, lost and blocked add to 13 against games 12, and it no longer matches the total's
    // blocked 2. The too-large count is 2^64 + 180, which a reader that wraps at 64 bits would
    // take for the valid 180. The carriage return touches only the line before end.
    const std::vector<std::pair<const char*, std::string>> cases{
        {"empty", ""},
        {"other file", "[General]\nlevel=expert\n"},
        {"no version", Replaced(Written, "tessarin-record 1\n", "")},
        {"version 0", Replaced(Written, "record 1", "record 0")},
        {"no total", Replaced(Written, Written.substr(Written.find("total"), Written.find("level") - Written.find("total")), "")},
        {"sum of levels differs", Replaced(Written, "points 180 best-run 2 current-run 1", "points 181 best-run 2 current-run 1")},
        {"inconsistent level", Replaced(Written, "lost 7 blocked 2 points 180 best-run 2 current-run 0", "lost 7 blocked 3 points 180 best-run 2 current-run 0")},
        {"fields out of order", Replaced(Written, "level expert matches 0 matches-won 0", "level expert matches-won 0 matches 0")},
        {"negative count", Replaced(Written, "games 1 won 1", "games -1 won 1")},
        {"signed count", Replaced(Written, "games 1 won 1", "games +1 won 1")},
        {"count too large", Replaced(Written, "points 180 best-run 2 current-run 0", "points 18446744073709551796 best-run 2 current-run 0")},
        {"bad level name", Replaced(Written, "level expert", "level Expert")},
        {"duplicate level", Replaced(Written, "level expert", "level standard")},
        {"two totals", Replaced(Written, "end\n", Written.substr(Written.find("total"), Written.find("level") - Written.find("total")) + "end\n")},
        {"blank line", Replaced(Written, "end\n", "\nend\n")},
        {"carriage returns", Replaced(Written, "\nend\n", "\r\nend\n")},
        {"double spaces", Replaced(Written, "level expert", "level  expert")},
        {"trailing text", Written + "more\n"},
    };
    // The case name is streamed so that a failure shows which broken rule was accepted.
    for (const auto& [name, text] : cases)
        EXPECT_EQ(RecordText::Parse(text).status, Status::Damaged) << name;
}

TEST(RecordText, ANewerVersionIsToldApart)
{
    // A version above 1 is reported as Newer even when the rest would not parse as version 1.
    EXPECT_EQ(RecordText::Parse("tessarin-record 2\nwhatever the future holds\nend\n").status, Status::Newer);
    // Version 12 checks that the whole number is read, not just its first digit. Only the version
    // line holds "record 1", because the comment line has "record of".
    EXPECT_EQ(RecordText::Parse(Replaced(Written, "record 1", "record 12")).status, Status::Newer);
}

}  // namespace
}  // namespace tessarin
