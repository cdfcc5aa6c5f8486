// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The arena's arguments: what it plays, and the one line for each wrong one.
#include "ArenaOptions.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessarin::testing {
namespace {

// Puts the program name in front as argv[0], so each case lists only its own arguments;
// ArenaOptions::Parse gets them in main's argc/argv form and returns either the options or one
// error line.
std::variant<ArenaOptions, std::string> Parse(std::vector<const char*> args)
{
    args.insert(args.begin(), "tessarin-arena");
    return ArenaOptions::Parse(static_cast<int>(args.size()), args.data());
}

TEST(ArenaOptionsTest, ReadsTheSeatsTheGamesAndTheSeed)
{
    // The levels are comma separated with no spaces, and --json is a bare flag that takes no
    // value.
    const auto parsed = Parse({"--seats", "expert,standard,good,standard", "--games", "10000", "--seed", "7", "--json"});
    ASSERT_TRUE(std::holds_alternative<ArenaOptions>(parsed));
    const ArenaOptions& options = std::get<ArenaOptions>(parsed);
    // The seats follow the order of the list, so the first level named goes to the first seat.
    EXPECT_EQ(options.seats, (std::array{ComputerLevel::Expert, ComputerLevel::Standard, ComputerLevel::Good,
                                         ComputerLevel::Standard}));
    EXPECT_EQ(options.games, 10000);
    EXPECT_EQ(options.seed, 7U);
    EXPECT_TRUE(options.json);
}

TEST(ArenaOptionsTest, EachWrongArgumentGetsOneLine)
{
    // Three levels and five levels give the same line, and each rejected --games value is quoted
    // back as it was typed.
    const std::vector<std::pair<std::vector<const char*>, std::string>> cases{
        {{"--seats", "expert,master,standard,standard"}, "unknown level \"master\" (standard, good or expert)"},
        {{"--seats", "expert,standard,standard"}, "--seats needs four levels, one a seat"},
        {{"--seats", "good,good,good,good,good"}, "--seats needs four levels, one a seat"},
        {{"--games", "0"}, "--games needs a positive whole number, not \"0\""},
        {{"--games", "-5"}, "--games needs a positive whole number, not \"-5\""},
        {{"--games", "12x"}, "--games needs a positive whole number, not \"12x\""},
        {{"--seed"}, "--seed needs a value"},
        {{"--fast"}, "unknown option \"--fast\""},
    };
    for (const auto& [args, line] : cases) {
        const auto parsed = Parse(args);
        // Streaming the expected line into the assertion names the failing case, because one loop
        // runs them all.
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << line;
        EXPECT_EQ(std::get<std::string>(parsed), line);
    }
}

}  // namespace
}  // namespace tessarin::testing
