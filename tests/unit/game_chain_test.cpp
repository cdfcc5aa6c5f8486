// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FieldPlaces.h"
#include "TableFixture.h"

#include <gmock/gmock.h>

#include <array>
#include <utility>
#include <vector>

namespace tessarin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The whole set as one chain from 0-0: each card shares a value with the one before.
constexpr std::array<std::pair<int, int>, 28> WholeSet{{
    {0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 4}, {4, 5}, {5, 5}, {5, 6}, {6, 6}, {0, 6},
    {0, 2}, {2, 4}, {4, 6}, {1, 6}, {1, 3}, {3, 5}, {0, 5}, {0, 3}, {3, 6}, {2, 6}, {2, 5}, {1, 5}, {1, 4}, {0, 4},
}};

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
            PlayCard(tail, static_cast<std::uint8_t>(left), static_cast<std::uint8_t>(right));
            const CardEntry& last = table.Board().Cards().back();
            spots.push_back({last.X1, last.Y1, last.Orient});
        }
        return spots;
    }

    // Lays the whole set at one end, after the first card, and checks every card against the
    // worked-out places: its corner, orientation, and the half that shows the end's open value.
    void ExpectTheWholeSetAt(std::int32_t tail, const std::array<ChainPlace, 27>& places)
    {
        PlayCard(1, 0, 0);
        const CardEntry& first = table.Board().Cards().back();
        EXPECT_EQ(first.X1, FirstChainPlace.x);
        EXPECT_EQ(first.Y1, FirstChainPlace.y);
        EXPECT_EQ(first.Orient, FirstChainPlace.orientation);
        for (std::size_t n = 1; n < WholeSet.size(); ++n) {
            const auto [left, right] = WholeSet.at(n);
            PlayCard(tail, static_cast<std::uint8_t>(left), static_cast<std::uint8_t>(right));
            const CardEntry& card = table.Board().Cards().back();
            const ChainPlace& place = places.at(n - 1);
            const int open = place.openFirst ? card.Value / 10 : card.Value % 10;
            EXPECT_EQ(card.X1, place.x) << "card " << n;
            EXPECT_EQ(card.Y1, place.y) << "card " << n;
            EXPECT_EQ(card.Orient, place.orientation) << "card " << n;
            EXPECT_EQ(open, tail == 1 ? state().LeftTail : state().RightTail) << "card " << n;
        }
    }
};

TEST_F(ChainTest, TheLeftEndRunsLeftClimbsAndTurnsAtBothEdges)
{
    ExpectTheWholeSetAt(1, LeftEndPlaces);
    EXPECT_EQ(table.Course(End::Left).Heading, Direction::RunningRightward);
    EXPECT_EQ(table.Course(End::Left).Lie, Orientation::Lying);
    EXPECT_EQ(state().LeftTail, 0);
}

TEST_F(ChainTest, TheRightEndRunsRightDescendsAndTurnsAtBothEdges)
{
    ExpectTheWholeSetAt(2, RightEndPlaces);
    EXPECT_EQ(table.Course(End::Right).Heading, Direction::RunningLeftward);
    EXPECT_EQ(table.Course(End::Right).Lie, Orientation::Lying);
    EXPECT_EQ(state().RightTail, 0);
}

TEST_F(ChainTest, FirstCardLiesCentredInItsOwnOrderAndSetsBothTails)
{
    PlayCard(1, 2, 5);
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

    table.Course(End::Left).Heading = Direction::RunningRightward;  // the left end after its turn, running rightward at tail 1
    state().LeftTail = 1;
    Play(1, {{1, 3}});
    EXPECT_EQ(table.Board().Cards().back().Value, 13);
    EXPECT_EQ(state().LeftTail, 3);

    table.Course(End::Right).Heading = Direction::RunningLeftward;  // the right end after its turn, running leftward at tail 2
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
