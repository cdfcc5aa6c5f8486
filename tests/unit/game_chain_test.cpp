// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableFixture.h"

#include <gmock/gmock.h>

#include <utility>
#include <vector>

namespace tessarin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct Spot {
    float x, y;
    int orientation;
};

class ChainTest : public TableTest {
protected:
    void SetUp() override { StartWith(StandardHands); }

    // Plays cards at one end and returns where each landed.
    std::vector<Spot> Play(std::int32_t tail, const std::vector<std::pair<int, int>>& cards)
    {
        std::vector<Spot> spots;
        for (const auto& [left, right] : cards) {
            table.PlayCard(tail, static_cast<std::uint8_t>(left), static_cast<std::uint8_t>(right));
            const CardEntry& last = table.Board().Cards().back();
            spots.push_back({last.X1, last.Y1, last.Orient});
        }
        return spots;
    }

    static void ExpectSpots(const std::vector<Spot>& actual, const std::vector<Spot>& expected)
    {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].x, expected[i].x) << "card " << i;
            EXPECT_EQ(actual[i].y, expected[i].y) << "card " << i;
            EXPECT_EQ(actual[i].orientation, expected[i].orientation) << "card " << i;
        }
    }
};

TEST_F(ChainTest, LeftEndRunsLeftClimbsRunsRightAndClimbsAgain)
{
    // Distinct cards so that each end card is found again by its values.
    const auto spots = Play(1, {{0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 4}, {4, 5},
                                {5, 5}, {5, 6}, {6, 6}, {0, 6}});
    ExpectSpots(spots, {{384.5F, 230.5F, 1}, {309.5F, 240.5F, 1}, {234.5F, 230.5F, 1}, {159.5F, 240.5F, 1},
                        {149.5F, 165.5F, 2}, {174.5F, 175.5F, 1}, {249.5F, 165.5F, 1}, {324.5F, 175.5F, 1},
                        {399.5F, 165.5F, 1}, {474.5F, 175.5F, 1}, {549.5F, 165.5F, 1}, {624.5F, 175.5F, 1},
                        {694.5F, 100.5F, 2}, {619.5F, 110.5F, 1}});
    EXPECT_EQ(state().LeftDirection, 0);
    EXPECT_EQ(state().LeftOrientation, 1);
}

TEST_F(ChainTest, RightEndRunsRightDescendsAndRunsBackLeft)
{
    const auto spots = Play(1, {{0, 0}});
    const auto rest = Play(2, {{0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 4}});
    ExpectSpots(spots, {{384.5F, 230.5F, 1}});
    ExpectSpots(rest, {{459.5F, 220.5F, 1}, {534.5F, 230.5F, 1}, {609.5F, 220.5F, 1}, {684.5F, 230.5F, 1},
                       {749.5F, 255.5F, 2}, {674.5F, 330.5F, 1}, {599.5F, 320.5F, 1}});
    EXPECT_EQ(state().RightDirection, 0);
}

TEST_F(ChainTest, FirstCardLiesCentredInItsOwnOrderAndSetsBothTails)
{
    table.PlayCard(1, 2, 5);
    const CardEntry& card = table.Board().Cards().back();
    EXPECT_EQ(card.Value, 25);
    EXPECT_EQ(card.Side, 1);
    EXPECT_EQ(state().LeftTail, 2);
    EXPECT_EQ(state().RightTail, 5);
    EXPECT_EQ(view.leftTail, "LeftTail: 2");
    EXPECT_EQ(view.rightTail, "RightTail: 5");
    EXPECT_EQ(EntryOf(2, 5), &card);  // the hand's copy was removed
    EXPECT_EQ(table.Board().Cards().size(), 28U);
}

TEST_F(ChainTest, MatchedHalfFacesThePreviousCard)
{
    Play(1, {{3, 4}});
    Play(1, {{1, 3}});  // leftward at tail 3
    EXPECT_EQ(table.Board().Cards().back().Value, 13);
    EXPECT_EQ(state().LeftTail, 1);
    EXPECT_EQ(state().LeftInner, 3);
    Play(2, {{4, 6}});  // rightward at tail 4
    EXPECT_EQ(table.Board().Cards().back().Value, 46);
    EXPECT_EQ(view.rightTail, "RightTail: 6");

    state().LeftDirection = 1;  // the left end after its turn, running rightward at tail 1
    state().LeftTail = 1;
    Play(1, {{1, 3}});
    EXPECT_EQ(table.Board().Cards().back().Value, 13);
    EXPECT_EQ(state().LeftTail, 3);

    state().RightDirection = 0;  // the right end after its turn, running leftward at tail 2
    state().RightTail = 2;
    Play(2, {{2, 5}});
    EXPECT_EQ(table.Board().Cards().back().Value, 52);
    EXPECT_EQ(state().RightInner, 2);
    EXPECT_EQ(state().RightTail, 5);
}

TEST_F(ChainTest, DoublesLieInARunAndStandAtATurn)
{
    const auto spots = Play(1, {{0, 1}, {1, 1}, {1, 2}, {2, 3}, {3, 3}, {3, 4}});
    EXPECT_EQ(spots[1].orientation, 1);
    EXPECT_EQ(spots[4].orientation, 2);
    EXPECT_EQ(spots[4].x, 149.5F);
    // After the turn the run goes rightward: the matched half on the left.
    EXPECT_EQ(table.Board().Cards().back().Value, 34);
    EXPECT_EQ(spots[5].orientation, 1);
}

}  // namespace
}  // namespace tessarin::testing
