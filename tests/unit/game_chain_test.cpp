// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the chain's cards lie on the field and which way round they are drawn.
#include "ChainPicture.h"
#include "FieldPlaces.h"
#include "RecordingSurface.h"
#include "ScriptedView.h"
#include "TableFixture.h"
#include "clsCard.h"

#include <gmock/gmock.h>

#include <array>
#include <utility>
#include <vector>

namespace tessarin::testing {
namespace {

// The whole set as one chain from 0-0: each card shares a value with the one before.
constexpr std::array<std::pair<int, int>, 28> WholeSet{{
    {0, 0}, {0, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 4}, {4, 4}, {4, 5}, {5, 5}, {5, 6}, {6, 6}, {0, 6},
    {0, 2}, {2, 4}, {4, 6}, {1, 6}, {1, 3}, {3, 5}, {0, 5}, {0, 3}, {3, 6}, {2, 6}, {2, 5}, {1, 5}, {1, 4}, {0, 4},
}};

struct Spot {
    float x, y;
    int orientation;
};

// A chain laid card by card on a board of its own, on a 869 x 501 field.
class ChainTest : public ::testing::Test {
protected:
    ChainTest() { board.hImage(&surface); }

    // Joins the card at the end as a game would: the half that matches the end's open value
    // faces inward, the other is the new open value. The first card reads as it is held.
    void Join(End end, std::pair<int, int> values)
    {
        const Card card{static_cast<std::uint8_t>(values.first), static_cast<std::uint8_t>(values.second)};
        const bool first = !open_;
        int& open = end == End::Left ? left_ : right_;
        Card inChain = card;
        if (first) {
            left_ = card.Left;
            right_ = card.Right;
        } else {
            const int matched = card.Left == open ? card.Left : card.Right;
            open = matched == card.Left ? card.Right : card.Left;
            inChain = end == End::Left ? Card{static_cast<std::uint8_t>(open), static_cast<std::uint8_t>(matched)}
                                       : Card{static_cast<std::uint8_t>(matched), static_cast<std::uint8_t>(open)};
        }
        open_ = true;
        chain.Lay(board, {Player::Human, card, end, inChain}, first, surface.ScaleWidth(), surface.ScaleHeight());
    }

    std::vector<Spot> Play(End end, const std::vector<std::pair<int, int>>& cards)
    {
        std::vector<Spot> spots;
        for (const auto& values : cards) {
            Join(end, values);
            const CardEntry& last = board.Cards().back();
            spots.push_back({last.X1, last.Y1, last.Orient});
        }
        return spots;
    }

    // Lays the whole set at one end, after the first card, and checks every card against the
    // worked-out places: its corner, orientation, and the half that shows the end's open value.
    void ExpectTheWholeSetAt(End end, const std::array<ChainPlace, 27>& places)
    {
        Join(End::Left, WholeSet.front());
        const CardEntry& first = board.Cards().back();
        EXPECT_EQ(first.X1, FirstChainPlace.x);
        EXPECT_EQ(first.Y1, FirstChainPlace.y);
        EXPECT_EQ(first.Orient, FirstChainPlace.orientation);
        for (std::size_t n = 1; n < WholeSet.size(); ++n) {
            Join(end, WholeSet.at(n));
            const CardEntry& card = board.Cards().back();
            const ChainPlace& place = places.at(n - 1);
            const int open = place.openFirst ? card.Drawn().Left : card.Drawn().Right;
            EXPECT_EQ(card.X1, place.x) << "card " << n;
            EXPECT_EQ(card.Y1, place.y) << "card " << n;
            EXPECT_EQ(card.Orient, place.orientation) << "card " << n;
            EXPECT_EQ(open, end == End::Left ? left_ : right_) << "card " << n;
        }
    }

    RecordingSurface surface;
    ScriptedPrompter boxes;
    clsCard board{boxes};
    ChainPicture chain;

private:
    bool open_ = false;
    int left_ = 0;
    int right_ = 0;
};

TEST_F(ChainTest, TheLeftEndRunsLeftClimbsAndTurnsAtBothEdges)
{
    ExpectTheWholeSetAt(End::Left, LeftEndPlaces);
    EXPECT_EQ(chain.Course(End::Left).Heading, Direction::RunningRightward);
    EXPECT_EQ(chain.Course(End::Left).Lie, Orientation::Lying);
}

TEST_F(ChainTest, TheRightEndRunsRightDescendsAndTurnsAtBothEdges)
{
    ExpectTheWholeSetAt(End::Right, RightEndPlaces);
    EXPECT_EQ(chain.Course(End::Right).Heading, Direction::RunningLeftward);
    EXPECT_EQ(chain.Course(End::Right).Lie, Orientation::Lying);
}

TEST_F(ChainTest, MatchedHalfFacesThePreviousCard)
{
    Play(End::Left, {{3, 4}});
    Play(End::Left, {{1, 3}});  // leftward at tail 3
    EXPECT_EQ(board.Cards().back().Drawn(), (Card{1, 3}));
    Play(End::Right, {{4, 6}});  // rightward at tail 4
    EXPECT_EQ(board.Cards().back().Drawn(), (Card{4, 6}));

    // The same end cards as if after their turns: the left end running rightward at tail 1, the
    // right end running leftward at tail 2.
    chain = ChainPicture({{1, 3}, Orientation::Lying, Direction::RunningRightward, true},
                         {{4, 6}, Orientation::Lying, Direction::RunningLeftward, true});
    chain.Lay(board, {Player::Human, {1, 3}, End::Left, {3, 1}}, false, 869, 501);
    EXPECT_EQ(board.Cards().back().Drawn(), (Card{1, 3}));
    chain.Lay(board, {Player::Human, {2, 5}, End::Right, {2, 5}}, false, 869, 501);
    EXPECT_EQ(board.Cards().back().Drawn(), (Card{5, 2}));
}

TEST_F(ChainTest, DoublesLieInARunAndStandAtATurn)
{
    const auto spots = Play(End::Left, {{0, 1}, {1, 1}, {1, 2}, {2, 3}, {3, 3}, {3, 4}});
    EXPECT_EQ(spots[1].orientation, Lying);
    EXPECT_EQ(spots[4].orientation, Standing);
    EXPECT_EQ(spots[4].x, 149.5F);
    // After the turn the run goes rightward: the matched half on the left.
    EXPECT_EQ(board.Cards().back().Drawn(), (Card{3, 4}));
    EXPECT_EQ(spots[5].orientation, Lying);
}

class FirstCardTest : public TableTest {
protected:
    void SetUp() override { StartWith(StandardHands); }
};

TEST_F(FirstCardTest, LiesCentredInItsOwnOrderInPlaceOfTheHandsCopy)
{
    table.cCard_Click({0, 5});
    const CardEntry& card = table.Board().Cards().back();
    EXPECT_EQ(card.Drawn(), (Card{0, 5}));
    EXPECT_EQ(card.Side, FaceUp);
    EXPECT_EQ(card.X1, FirstChainPlace.x);
    EXPECT_EQ(card.Y1, FirstChainPlace.y);
    EXPECT_EQ(view.leftTail, "LeftTail: 0");
    EXPECT_EQ(view.rightTail, "RightTail: 5");
    EXPECT_EQ(EntryOf(0, 5), &card);  // the hand's copy was removed
    EXPECT_EQ(table.Board().Cards().size(), 28U);
}

}  // namespace
}  // namespace tessarin::testing
