// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardFixture.h"

#include <gmock/gmock.h>

namespace tessarin::testing {
namespace {

using ::testing::ElementsAre;
using Kind = DrawOp::Kind;

// Each register is read straight from a board that has never drawn: position 1,1, orientation 1,
// both values 0, no surface, no button held and an empty card list.
TEST(BoardRegisters, StartAtTheirInitialValuesAndKeepWhatIsSet)
{
    ScriptedPrompter prompter;
    clsCard board(prompter);
    EXPECT_EQ(board.LeftValue(), 0);
    EXPECT_EQ(board.RightValue(), 0);
    EXPECT_EQ(board.Orientation(), 1);
    EXPECT_EQ(board.PosX(), 1.0F);
    EXPECT_EQ(board.PosY(), 1.0F);
    EXPECT_EQ(board.hImage(), nullptr);
    EXPECT_FALSE(board.CardDown());
    EXPECT_TRUE(board.Cards().empty());
}

TEST(BoardErrors, DrawingWithoutPictureBoxReportsAndDrawsNothing)
{
    ScriptedPrompter prompter;
    RecordingSurface surface;  // outlives the board, which detaches from it when destroyed
    clsCard board(prompter);
    // Without a surface, each draw call sends one "Err_HandleImageError" through the prompter and
    // adds no card to the list.
    board.ShowFace();
    board.ShowBack();
    EXPECT_THAT(prompter.messages, ElementsAre("Err_HandleImageError", "Err_HandleImageError"));
    EXPECT_TRUE(board.Cards().empty());

    // Once a surface is attached, the same call lists a card, and the prompter gets no third
    // message.
    board.hImage(&surface);
    board.ShowFace();
    EXPECT_EQ(board.Cards().size(), 1U);
    EXPECT_EQ(prompter.messages.size(), 2U);
}

// One drawing at 200,300 and the list entry it must produce, in the order X1, Y1, X2, Y2, Value,
// Orient, Side.
struct EntryCase {
    std::uint8_t left, right;
    std::int32_t orientation;
    bool faceUp;
    CardEntry expected;
};

// gtest looks this overload up in the parameter's namespace, so a failing case prints in words
// rather than as raw bytes.
void PrintTo(const EntryCase& c, std::ostream* out)
{
    *out << "card " << int{c.left} << ":" << int{c.right} << ", orientation " << c.orientation
         << (c.faceUp ? ", face up" : ", face down") << " at 200,300: listed as " << c.expected.X1 << ","
         << c.expected.Y1 << " to " << c.expected.X2 << "," << c.expected.Y2 << ", value " << int{c.expected.Value}
         << ", orientation " << c.expected.Orient << ", side " << c.expected.Side;
}

class BoardEntries : public BoardTest, public ::testing::WithParamInterface<EntryCase> {};

// In these cases orientation 1 lists a lying 100 x 40 rectangle (200,300 to 300,340), while 0, 2
// and 7 list a standing 40 x 100 one; face up gives side 1 and face down side 2.
TEST_P(BoardEntries, RecordRectangleValueOrientationAndSide)
{
    const EntryCase& c = GetParam();
    Draw(c.left, c.right, 200, 300, c.orientation, c.faceUp);
    ASSERT_EQ(board.Cards().size(), 1U);
    const CardEntry& e = board.Cards().front();
    EXPECT_EQ(e.X1, c.expected.X1);
    EXPECT_EQ(e.Y1, c.expected.Y1);
    EXPECT_EQ(e.X2, c.expected.X2);
    EXPECT_EQ(e.Y2, c.expected.Y2);
    EXPECT_EQ(e.Value, c.expected.Value);
    EXPECT_EQ(e.Orient, c.expected.Orient);
    EXPECT_EQ(e.Side, c.expected.Side);
}

// For the plain cases Value is left times ten plus right, so 3|5 gives 35, 0|5 gives 5 and 6|0
// gives 60.
INSTANTIATE_TEST_SUITE_P(Cases, BoardEntries,
                         ::testing::Values(EntryCase{3, 5, 1, true, {200, 300, 300, 340, 35, 1, 1}},
                                           EntryCase{3, 5, 2, true, {200, 300, 240, 400, 35, 2, 1}},
                                           EntryCase{0, 5, 1, true, {200, 300, 300, 340, 5, 1, 1}},
                                           EntryCase{6, 0, 0, false, {200, 300, 240, 400, 60, 0, 2}},
                                           EntryCase{6, 6, 7, false, {200, 300, 240, 400, 66, 7, 2}},
                                           EntryCase{12, 5, 1, true, {200, 300, 300, 340, 125, 1, 1}},
                                           EntryCase{30, 0, 1, true, {200, 300, 300, 340, 0, 1, 1}}));

// A face is drawn as one white filled box, five red lines, then the pips of the left half and then
// the right, so 3|5 makes 1 + 5 + 3 + 5 = 14 operations.
TEST_F(BoardTest, FaceIsWhiteBoxRedOutlineDividerAndPipsInOrder)
{
    Draw(3, 5, 200, 300, 1);
    const auto& ops = surface.Ops();
    ASSERT_EQ(ops.size(), 1U + 5U + 3U + 5U);
    EXPECT_EQ(ops[0].kind, Kind::FilledBox);
    EXPECT_EQ(ops[0].color, colors::White);
    EXPECT_EQ(ops[0].drawWidth, 1);
    // The fourth edge climbs from y 340 to 299, one unit past the top corner; the fifth line is
    // the divider at x 250, the middle of 200 to 300.
    const float lines[5][4] = {
        {200, 300, 300, 300}, {300, 300, 300, 340}, {300, 340, 200, 340}, {200, 340, 200, 299}, {250, 340, 250, 300}};
    for (int i = 0; i < 5; ++i) {
        const DrawOp& op = ops[1 + i];
        EXPECT_EQ(op.kind, Kind::Line);
        EXPECT_EQ(op.color, colors::Red);
        EXPECT_EQ(op.drawWidth, 1);
        EXPECT_EQ((std::array{op.x1, op.y1, op.x2, op.y2}), (std::array{lines[i][0], lines[i][1], lines[i][2], lines[i][3]}));
    }
    // 3 in the left half on the rising diagonal, 5 in the right half.
    const float pips[8][2] = {{212.5F, 330}, {225, 320}, {237.5F, 310}, {262.5F, 310},
                              {287.5F, 310}, {275, 320}, {262.5F, 330}, {287.5F, 330}};
    // Pips on a lying card have radius 5 and start at operation 6, straight after the box and the
    // five lines.
    for (int i = 0; i < 8; ++i) {
        const DrawOp& op = ops[6 + i];
        EXPECT_EQ(op.kind, Kind::Circle);
        EXPECT_EQ(op.x1, pips[i][0]) << i;
        EXPECT_EQ(op.y1, pips[i][1]) << i;
        EXPECT_EQ(op.x2, 5.0F);
        EXPECT_TRUE(op.filled);
        EXPECT_EQ(op.color, colors::Red);
        EXPECT_EQ(op.fill, colors::Red);
    }
}

// Orientation 2 at 10,20 stands the card 40 wide and 100 high, so its top half spans y 20 to 70
// and the single pip sits at its centre, 30,45, with radius 8.
TEST_F(BoardTest, StandingOnesAndSixesUseTheStandingTable)
{
    Draw(1, 6, 10, 20, 2);
    const auto circles = OpsOf(Kind::Circle);
    ASSERT_EQ(circles.size(), 7U);
    EXPECT_EQ(circles[0].x1, 30.0F);  // the single pip, centred in the top half
    EXPECT_EQ(circles[0].y1, 45.0F);
    EXPECT_EQ(circles[0].x2, 8.0F);
    const float six[6][2] = {{20, 82.5F}, {40, 82.5F}, {20, 95}, {40, 95}, {20, 107.5F}, {40, 107.5F}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(circles[1 + i].x1, six[i][0]) << i;
        EXPECT_EQ(circles[1 + i].y1, six[i][1]) << i;
    }
    const auto lines = OpsOf(Kind::Line);
    ASSERT_EQ(lines.size(), 5U);
    // The left edge runs from 120 up to 19, and the divider lies across at y 70, which is 20 plus
    // half of 100.
    EXPECT_EQ((std::array{lines[3].x1, lines[3].y1, lines[3].x2, lines[3].y2}), (std::array{10.0F, 120.0F, 10.0F, 19.0F}));
    EXPECT_EQ((std::array{lines[4].x1, lines[4].y1, lines[4].x2, lines[4].y2}), (std::array{10.0F, 70.0F, 50.0F, 70.0F}));
}

// A value of 0 and the values 7 and 200 each draw no pips, but both cards are still listed.
TEST_F(BoardTest, ZeroAndValuesAboveSixDrawNoPips)
{
    Draw(0, 0, 0, 0, 1);
    Draw(7, 200, 0, 0, 2);
    EXPECT_TRUE(OpsOf(Kind::Circle).empty());
    EXPECT_EQ(board.Cards().size(), 2U);
}

// A back is a white box under 21 vertical lines every 5 units from x 100 to 200 and 9 horizontal
// lines every 5 units from y 50 to 90, all red: 31 operations, with no pips.
TEST_F(BoardTest, BackIsAFiveUnitGridOverAWhiteCardWithoutPips)
{
    Draw(4, 6, 100, 50, 1, false);
    const auto& ops = surface.Ops();
    ASSERT_EQ(ops.size(), 1U + 21U + 9U);
    EXPECT_EQ(ops[0].kind, Kind::FilledBox);
    EXPECT_EQ(ops[0].color, colors::White);
    for (int i = 0; i < 21; ++i) {
        const DrawOp& line = ops[1 + i];
        EXPECT_EQ((std::array{line.x1, line.y1, line.x2, line.y2}),
                  (std::array{100.0F + 5.0F * i, 50.0F, 100.0F + 5.0F * i, 90.0F}));
        EXPECT_EQ(line.color, colors::Red);
    }
    for (int i = 0; i < 9; ++i) {
        const DrawOp& line = ops[22 + i];
        EXPECT_EQ((std::array{line.x1, line.y1, line.x2, line.y2}),
                  (std::array{100.0F, 50.0F + 5.0F * i, 200.0F, 50.0F + 5.0F * i}));
    }
    // The entry keeps the card's value even though the face is hidden.
    EXPECT_EQ(board.Cards().front().Value, 46);
    EXPECT_EQ(board.Cards().front().Side, 2);
}

// Drawing leaves the registers as they were, so a second ShowFace draws 2|3 again at 40,50 and
// lists it a second time.
TEST_F(BoardTest, RegistersSurviveDrawingSoTheSameCardCanBeDrawnTwice)
{
    Draw(2, 3, 40, 50, 1);
    board.ShowFace();
    ASSERT_EQ(board.Cards().size(), 2U);
    EXPECT_EQ(board.Cards()[1].X1, 40.0F);
    EXPECT_EQ(board.Cards()[1].Value, 23);
    EXPECT_EQ(board.LeftValue(), 2);
    EXPECT_EQ(board.PosY(), 50.0F);
}

}  // namespace
}  // namespace tessarin::testing
