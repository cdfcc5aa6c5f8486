// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardEventLog.h"
#include "DrawCard.h"
#include "ScriptedView.h"
#include "PictureBox.h"

#include <QTest>

#include <gmock/gmock.h>

namespace tessarin::testing {
namespace {

// At() drops the alpha byte, so every colour check in this file compares against 24-bit values
// like this one.
constexpr Color Ground = 0xF0F0F0;

// Each test gets a fresh 873 by 505 field, with the board drawing into it and reporting its mouse
// events to the log.
class PictureBoxTest : public ::testing::Test {
protected:
    PictureBoxTest()
    {
        // Four pixels go to the border in each dimension, which leaves the 869 by 501 drawing area
        // checked in DrawingAreaIsTheBoxLessItsBorder.
        field.resize(873, 505);
        // The field is declared before the board, so it is fully built when the board is pointed
        // at it here.
        board.hImage(&field);
        board.SetListener(&log);
    }

    // faceUp defaults to true, so only tests that pass false draw a card's back.
    void Draw(std::uint8_t left, std::uint8_t right, float x, float y, std::int32_t orientation, bool faceUp = true)
    {
        DrawCard(board, left, right, x, y, orientation, faceUp);
    }

    Color At(int x, int y) { return field.Image().pixel(x, y) & 0xFFFFFF; }

    PictureBox field{Ground};
    ScriptedPrompter prompter;
    // The board holds the prompter by reference, and prompter is declared first, so it is
    // constructed before the board uses it.
    clsCard board{prompter};
    BoardEventLog log;
};

TEST_F(PictureBoxTest, DrawingAreaIsTheBoxLessItsBorder)
{
    EXPECT_EQ(field.ScaleWidth(), 869.0F);
    EXPECT_EQ(field.ScaleHeight(), 501.0F);
    EXPECT_EQ(field.Image().size(), QSize(869, 501));
    EXPECT_EQ(At(0, 0), Ground);
}

TEST_F(PictureBoxTest, FaceHasRedPipsOnWhiteWithARedOutlineAndDivider)
{
    // Orientation 1 at (100, 200) lies 100 wide and 40 tall, reaching x 200 and y 240. The divider
    // is at x 150, so the halves centre on (125, 220) and (175, 220).
    Draw(1, 5, 100, 200, 1);  // hidden widget: drawing still lands in the image
    EXPECT_EQ(At(125, 220), colors::Red);   // the single pip's centre
    EXPECT_EQ(At(134, 220), colors::White);  // just beyond its radius of 8
    EXPECT_EQ(At(162, 210), colors::Red);   // a pip of the five
    EXPECT_EQ(At(175, 220), colors::Red);   // the five's centre
    EXPECT_EQ(At(170, 230), colors::White);
    EXPECT_EQ(At(150, 205), colors::Red);   // dividing line
    EXPECT_EQ(At(120, 200), colors::Red);   // top edge
    EXPECT_EQ(At(200, 230), colors::Red);   // right edge
    EXPECT_EQ(At(100, 230), colors::Red);   // left edge
    EXPECT_EQ(At(120, 240), colors::Red);   // bottom edge
    EXPECT_EQ(At(98, 220), Ground);
    EXPECT_EQ(At(120, 242), Ground);
}

TEST_F(PictureBoxTest, BackIsARedFivePixelGrid)
{
    // Orientation 2 stands 40 wide and 100 tall, from (300, 100) to (340, 200). Grid lines fall
    // every 5 pixels from the card's corner, so y 195 is on a line and y 197 is not.
    Draw(6, 6, 300, 100, 2, false);
    for (int dx = 0; dx <= 40; dx += 5)
        EXPECT_EQ(At(300 + dx, 152), colors::Red) << dx;
    EXPECT_EQ(At(302, 152), colors::White);
    EXPECT_EQ(At(337, 197), colors::White);
    EXPECT_EQ(At(337, 195), colors::Red);
}

TEST_F(PictureBoxTest, RemovedCardLeavesGroundAndTheOtherCardWhole)
{
    Draw(2, 3, 100, 100, 1);
    // The first card spans x 100 to 200, so this card, from x 180, covers the first card's last 20
    // pixels.
    Draw(4, 4, 180, 110, 2);  // overlaps the first card's right end
    board.RemoveCard({2, 3});
    // The standing card's left edge reaches one pixel above its top, to y = 109.
    for (int x = 99; x <= 201; ++x) {
        for (int y = 99; y <= 141; ++y) {
            // This skips only the standing card's own area (x from 180, y from 109). Every other
            // pixel the removed card covered must be back to ground.
            if (x < 180 || y < 109) {
                ASSERT_EQ(At(x, y), Ground) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(At(180, 130), colors::Red);  // the standing card's left edge survived the erase
    EXPECT_EQ(At(190, 122), colors::Red);  // a pip of its top 4
}

TEST_F(PictureBoxTest, ClearWipesEverything)
{
    Draw(2, 3, 100, 100, 1);
    // Clear affects the whole image. The card's face at (125, 120) and its top edge at (120, 100)
    // both return to ground.
    field.Clear();
    EXPECT_EQ(At(125, 120), Ground);
    EXPECT_EQ(field.Image().pixel(120, 100) & 0xFFFFFF, Ground);
}

TEST_F(PictureBoxTest, ShownWidgetPaintsTheImageInsideItsBorder)
{
    // A card at the image origin shows in the grabbed widget shifted by the 2-pixel border, hence
    // the 2 + offsets below.
    Draw(1, 1, 0, 0, 1);
    field.show();
    // The grab needs the widget exposed, or the paint that copies the image into it may not have
    // happened yet.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    const QImage shot = field.grab().toImage();
    EXPECT_EQ(shot.pixel(2 + 25, 2 + 20) & 0xFFFFFF, colors::Red);
    EXPECT_EQ(shot.pixel(2 + 60, 2 + 5) & 0xFFFFFF, colors::White);
    EXPECT_EQ(shot.pixel(2 + 300, 2 + 300) & 0xFFFFFF, Ground);
}

TEST_F(PictureBoxTest, RealMouseClicksReachTheBoardWithTheCardsValues)
{
    Draw(0, 5, 100, 100, 1);
    Draw(6, 2, 300, 100, 2);
    field.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&field));
    // Clicks use widget coordinates, so image points are shifted by the border.
    const QPoint border(PictureBox::BorderWidth, PictureBox::BorderWidth);
    // (150, 120) falls on the lying 0-5 card. (340, 200) is the corner of the standing 6-2 card.
    // (500, 400) hits no card, so it adds nothing to the log.
    QTest::mouseClick(&field, Qt::LeftButton, Qt::ShiftModifier, QPoint(150, 120) + border);
    QTest::mouseClick(&field, Qt::RightButton, Qt::ControlModifier, QPoint(340, 200) + border);
    QTest::mouseClick(&field, Qt::LeftButton, {}, QPoint(500, 400) + border);
    EXPECT_THAT(log.events, ::testing::ElementsAre("MouseDown 1 1 0 5", "MouseUp 1 1 0 5", "Click 0 5",
                                                   "MouseDown 2 2 6 2", "MouseUp 2 2 6 2", "Click 6 2"));
}

}  // namespace
}  // namespace tessarin::testing
