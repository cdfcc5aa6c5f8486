// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClockRandom.h"
#include "FixedClock.h"
#include "GameModel.h"
#include "Module1.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

namespace tessarin::testing {
namespace {

// The first draws of the generator, each as its 53 random bits (the draw times 2^53), pinned
// once from a run of the code: any change of the generator or of its seeding shows here.
struct GoldenRun {
    const char* name;
    std::uint64_t initialState;
    std::uint64_t firstReading;
    std::uint64_t readingStep;
    bool reseed;  // Randomize before every draw
    std::array<std::uint64_t, 4> bits;
};

constexpr std::uint64_t DefaultState = 0x9E3779B97F4A7C15ULL;

constexpr GoldenRun GoldenRuns[] = {
    {"the initial state alone", DefaultState, 0, 0, false,
     {3886858653415212, 238094247788840, 8744927430068624, 957885841028366}},
    {"readings 1, 2, 3, 4", DefaultState, 1, 1, true,
     {1473978605637851, 2832579326075645, 513964935352984, 2337276456480971}},
    {"the reading 42 four times", DefaultState, 42, 0, true,
     {6247040821564875, 8808801337069339, 7404257226733191, 6713515613324139}},
    {"state 0, the reading 0 four times", 0, 0, 0, true,
     {5876733520225071, 6734738080294047, 3808282214807910, 5296706975330684}},
};

TEST(ClockRandom, FirstDrawsAreTheGoldenVectors)
{
    for (const GoldenRun& run : GoldenRuns) {
        SCOPED_TRACE(run.name);
        const FixedClock clock(1, run.firstReading, run.readingStep);
        ClockRandom random(clock, run.initialState);
        for (const std::uint64_t expected : run.bits) {
            if (run.reseed)
                random.Randomize();
            EXPECT_EQ(std::ldexp(random.Rnd(), 53), static_cast<double>(expected));
        }
    }
}

TEST(ClockRandom, StartsFromTheDocumentedState)
{
    const FixedClock clock(1);
    ClockRandom byDefault(clock);
    ClockRandom explicitly(clock, DefaultState);
    EXPECT_EQ(byDefault.Rnd(), explicitly.Rnd());
}

TEST(ClockRandom, ReseedsWithinOneClockReadingStillGiveFreshDraws)
{
    const FixedClock clock(1, 42, 0);
    ClockRandom random(clock);
    std::set<double> draws;
    for (int i = 0; i < 100; ++i) {
        random.Randomize();
        const double r = random.Rnd();
        EXPECT_GE(r, 0.0);
        EXPECT_LT(r, 1.0);
        draws.insert(r);
    }
    EXPECT_EQ(draws.size(), 100U);
}

// A game dealing from the generator on a clock whose readings count 1, 2, 3, ...
class ClockDeal : public ::testing::Test {
protected:
    explicit ClockDeal(std::uint64_t firstReading = 1, std::uint64_t readingStep = 1)
        : clock(1, firstReading, readingStep)
    {
    }

    FixedClock clock;
    ClockRandom random{clock};
    Module1 match;
    GameModel model{match, random};
};

// The deal of the first game on that clock, pinned once like the draws above.
TEST_F(ClockDeal, TheFirstDealIsTheGoldenOne)
{
    model.NewGame();
    std::string hands;
    for (const Player player : Players) {
        for (int slot = 1; slot <= 7; ++slot) {
            const HandSlot& card = model.State().Hand(player, slot);
            hands += std::to_string(card.Left) + std::to_string(card.Right) + (slot < 7 ? " " : "");
        }
        hands += player != Player::Computer3 ? " / " : "";
    }
    EXPECT_EQ(hands, "04 00 13 33 24 02 25 / 12 45 16 36 34 26 35 / 01 14 06 44 66 15 23 / 11 22 05 55 56 03 46");
}

class FrozenClockDeal : public ClockDeal {
protected:
    FrozenClockDeal() : ClockDeal(42, 0) {}
};

// A clock that never moves still deals every card to every place about equally often.
TEST_F(FrozenClockDeal, DealsEveryCardToEveryPlaceAboutEquallyOften)
{
    constexpr int Deals = 5600;
    std::array<std::array<int, 28>, 28> counts{};  // card index 0..27 by place
    for (int deal = 0; deal < Deals; ++deal) {
        model.NewGame();
        for (int place = 0; place < 28; ++place) {
            const HandSlot& card = model.State().Hand(Players.at(static_cast<std::size_t>(place % 4)), place / 4 + 1);
            const int index = card.Left * (13 - card.Left) / 2 + card.Right;
            ++counts.at(index).at(place);
        }
    }
    // 200 expected per cell; a broken shuffle is far outside these bounds.
    for (const auto& row : counts)
        for (int count : row) {
            EXPECT_GT(count, 120);
            EXPECT_LT(count, 290);
        }
}

}  // namespace
}  // namespace tessarin::testing
