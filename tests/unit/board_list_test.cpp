// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardFixture.h"

#include <gmock/gmock.h>

namespace tessarin::testing {
namespace {

using Kind = DrawOp::Kind;

// The listed values in list order, so tests can compare what remains after a removal.
std::vector<int> Values(const clsCard& board)
{
    std::vector<int> values;
    for (const CardEntry& entry : board.Cards())
        values.push_back(entry.Value);
    return values;
}

// Both copies of 3|5 go, the standing one at 200,300 and the lying one at 400,100; every erase
// comes before any redraw, and the call returns true because cards remain.
TEST_F(BoardTest, RemoveErasesEveryMatchFirstThenRedrawsTheRestInOrder)
{
    Draw(1, 2, 0, 0, 1);
    Draw(3, 5, 200, 300, 2);
    Draw(4, 4, 50, 0, 1, false);
    Draw(3, 5, 400, 100, 1);
    // Clears the recorded operations, so only those made by the removal are checked.
    surface.ForgetOps();

    EXPECT_TRUE(board.RemoveCard({3, 5}));

    EXPECT_EQ(Values(board), (std::vector<int>{12, 44}));
    const auto& ops = surface.Ops();
    ASSERT_GE(ops.size(), 2U);
    // Both copies erased, standing and lying, in the background colour with a 2-unit border.
    EXPECT_EQ(ops[0].kind, Kind::FilledBox);
    EXPECT_EQ((std::array{ops[0].x1, ops[0].y1, ops[0].x2, ops[0].y2}), (std::array{200.0F, 300.0F, 240.0F, 400.0F}));
    EXPECT_EQ(ops[0].color, surface.BackColor());
    EXPECT_EQ(ops[0].drawWidth, 2);
    EXPECT_EQ((std::array{ops[1].x1, ops[1].y1, ops[1].x2, ops[1].y2}), (std::array{400.0F, 100.0F, 500.0F, 140.0F}));
    EXPECT_EQ(ops[1].color, surface.BackColor());
    // Then 1|2 face up (box, 5 lines, 3 pips) and 4|4 face down (box, 30 lines).
    EXPECT_EQ(ops.size(), 2U + 9U + 31U);
    EXPECT_EQ(ops[2].color, colors::White);
    EXPECT_EQ(ops[2].x1, 0.0F);
    EXPECT_EQ(ops[11].color, colors::White);
    EXPECT_EQ(ops[11].x1, 50.0F);
    EXPECT_EQ(ops.back().kind, Kind::Line);
}

// {5,3} is not the same card as 3|5 here, so nothing is erased, yet both cards are redrawn and the
// call still returns true.
TEST_F(BoardTest, RemoveMatchesExactlyAndRedrawsAllWhenNothingMatches)
{
    Draw(3, 5, 0, 0, 1);
    Draw(6, 6, 0, 100, 1);
    surface.ForgetOps();
    EXPECT_TRUE(board.RemoveCard({5, 3}));
    EXPECT_EQ(Values(board), (std::vector<int>{35, 66}));
    EXPECT_EQ(OpsOf(Kind::FilledBox).size(), 2U);  // two white grounds, nothing erased
    for (const DrawOp& box : OpsOf(Kind::FilledBox))
        EXPECT_EQ(box.color, colors::White);
}

// Removing the only card returns false; PosXY on a card no longer listed leaves its outputs
// untouched, and a further removal on the empty list also returns false.
TEST_F(BoardTest, RemovingTheLastCardEmptiesTheListAndReportsFalse)
{
    Draw(2, 2, 10, 20, 1);
    EXPECT_FALSE(board.RemoveCard({2, 2}));
    EXPECT_TRUE(board.Cards().empty());
    float x = -7, y = -8;
    board.PosXY({2, 2}, x, y);
    EXPECT_EQ(x, -7.0F);
    EXPECT_EQ(y, -8.0F);
    EXPECT_FALSE(board.RemoveCard({2, 2}));

    // The board still lists new cards after being emptied.
    Draw(1, 1, 0, 0, 1);
    EXPECT_EQ(board.Cards().size(), 1U);
}

// {6,4} matches nothing, returns false and draws nothing; {4,6} turns both copies over in place
// and leaves 0|1 alone, and the two faces give 4 + 6 pips each, 20 circles.
TEST_F(BoardTest, FlipTurnsEveryExactMatchInPlaceBothWays)
{
    Draw(4, 6, 10, 10, 1, false);
    Draw(0, 1, 200, 10, 2, false);
    Draw(4, 6, 300, 10, 1, false);
    surface.ForgetOps();

    EXPECT_FALSE(board.FlipCard({6, 4}));
    EXPECT_TRUE(surface.Ops().empty());

    board.FlipCard({4, 6});
    EXPECT_EQ(board.Cards()[0].Side, 1);
    EXPECT_EQ(board.Cards()[1].Side, 2);
    EXPECT_EQ(board.Cards()[2].Side, 1);
    // A face: first half holds 4 pips around (10, 10), the second 6.
    const auto circles = OpsOf(Kind::Circle);
    ASSERT_EQ(circles.size(), 20U);
    EXPECT_EQ(circles[0].x1, 22.5F);
    // Operation 4 is the first pip of the second half, 50 units right of the first half's pips.
    EXPECT_EQ(circles[4].x1, 72.5F);

    // A second flip turns them face down again at the same position.
    board.FlipCard({4, 6});
    EXPECT_EQ(board.Cards()[0].Side, 2);
    EXPECT_EQ(board.Cards()[2].X1, 300.0F);
}

// PosXY and CardOrientation accept either order of the values and report the last listed match, so
// 5|3 at 50,60 answers for {3,5}.
TEST_F(BoardTest, LookupsMatchEitherOrderAndTheLastMatchWins)
{
    Draw(3, 5, 10, 20, 1);
    Draw(2, 2, 30, 40, 2);
    Draw(5, 3, 50, 60, 2);

    float x = 0, y = 0;
    board.PosXY({3, 5}, x, y);
    EXPECT_EQ(x, 50.0F);
    EXPECT_EQ(y, 60.0F);
    std::int32_t orientation = 9;
    board.CardOrientation({5, 3}, orientation);
    EXPECT_EQ(orientation, 2);

    // Removal matches exactly, so only 5|3 goes, and the lookups fall back to 3|5 at 10,20 with
    // orientation 1.
    board.RemoveCard({5, 3});
    board.PosXY({5, 3}, x, y);
    EXPECT_EQ(x, 10.0F);
    board.CardOrientation({3, 5}, orientation);
    EXPECT_EQ(orientation, 1);

    // A card that is not listed leaves both outputs as they were set.
    x = -1;
    orientation = -1;
    board.PosXY({1, 6}, x, y);
    board.CardOrientation({1, 6}, orientation);
    EXPECT_EQ(x, -1.0F);
    EXPECT_EQ(orientation, -1);
}

// After the surface is detached, RemoveCard and FlipCard return false, and the face-down card
// stays listed with side 2.
TEST(BoardWithoutSurface, RemoveAndFlipLeaveTheListAlone)
{
    ScriptedPrompter prompter;
    RecordingSurface surface;
    clsCard board(prompter);
    board.hImage(&surface);
    board.ShowBack();
    board.hImage(nullptr);
    EXPECT_FALSE(board.RemoveCard({0, 0}));
    EXPECT_FALSE(board.FlipCard({0, 0}));
    ASSERT_EQ(board.Cards().size(), 1U);
    EXPECT_EQ(board.Cards()[0].Side, 2);
}

}  // namespace
}  // namespace tessarin::testing
