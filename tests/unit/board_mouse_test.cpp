// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BoardFixture.h"

#include <gmock/gmock.h>

#include <memory>

namespace tessarin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Events are raised only when a listed card lies under the pointer; a click before any card is
// drawn, or after its removal, raises none.
TEST_F(BoardTest, NoCardsNoEvents)
{
    surface.ClickAt(10, 10);
    surface.Move(0, 10, 10);
    Draw(0, 5, 100, 100, 1);
    board.RemoveCard({0, 5});
    surface.ClickAt(150, 120);
    EXPECT_THAT(log.events, IsEmpty());
}

// Each logged mouse event gives the button, the last argument passed to Press or Release, and the
// card's values in drawn order, so 0|5 and 5|0 stay distinct; Click gives only the values.
TEST_F(BoardTest, PressAndReleaseOnACardClickItWithItsDrawnValues)
{
    Draw(0, 5, 100, 100, 1);
    Draw(5, 0, 300, 100, 1);
    surface.Press(1, 120, 110, 2);
    surface.Release(1, 120, 110, 2);
    surface.ClickAt(350, 120);
    EXPECT_THAT(log.events, ElementsAre("MouseDown 1 2 0 5", "MouseUp 1 2 0 5", "Click 0 5", "MouseDown 1 0 5 0",
                                        "MouseUp 1 0 5 0", "Click 5 0"));
}

// Hit tests include every edge: x 200 hits 1|1, which is listed first, rather than 2|2; 340,200 is
// a corner of 3|3, and 340.5 or y 99.5 lie just outside and raise nothing.
TEST_F(BoardTest, RectanglesAreClosedAndTheFirstListedCardWinsASharedEdge)
{
    Draw(1, 1, 100, 100, 1);  // x 100..200
    Draw(2, 2, 200, 100, 1);  // shares x = 200
    Draw(3, 3, 300, 100, 2);  // x 300..340, y 100..200
    surface.Move(0, 200, 120);
    surface.Move(0, 340, 200);
    surface.Move(0, 100, 140);
    surface.Move(0, 340.5F, 200);
    surface.Move(0, 250, 99.5F);
    EXPECT_THAT(log.events, ElementsAre("MouseMove 0 0 1 1", "MouseMove 0 0 3 3", "MouseMove 0 0 1 1"));
}

// Click follows a release over a card after any press and names the card under the release; a
// release over empty field raises neither MouseUp nor Click.
TEST_F(BoardTest, ClickReportsTheCardUnderTheReleaseNotThePress)
{
    Draw(1, 2, 0, 0, 1);
    Draw(3, 4, 200, 0, 1);
    Draw(5, 6, 400, 0, 1);
    surface.Press(1, 50, 20);
    surface.Release(1, 250, 20);
    // Press on a card, release on empty field, press on empty field, release on a card.
    surface.Press(2, 50, 20);
    surface.Release(2, 150, 300);
    surface.Press(1, 150, 300);
    surface.Release(1, 450, 20);
    EXPECT_THAT(log.events, ElementsAre("MouseDown 1 0 1 2", "MouseUp 1 0 3 4", "Click 3 4", "MouseDown 2 0 1 2",
                                        "MouseUp 1 0 5 6", "Click 5 6"));
    EXPECT_FALSE(board.CardDown());
}

// With no press before it, the release raises MouseUp and no Click.
TEST_F(BoardTest, ReleaseWithoutPressOverACardOnlyRaisesMouseUp)
{
    Draw(1, 2, 0, 0, 1);
    surface.Release(4, 10, 10);
    EXPECT_THAT(log.events, ElementsAre("MouseUp 4 0 1 2"));
}

// The handler moves the clicked 1|2 to the end of the list at 400,200, so the second click hits it
// there and the same move repeats.
TEST_F(BoardTest, ClickHandlerMayRemoveAndDrawCards)
{
    Draw(1, 2, 0, 0, 1);
    Draw(3, 4, 0, 100, 1);
    log.onClick = [this](Card card) {
        board.RemoveCard(card);
        Draw(card.Left, card.Right, 400, 200, 2);
    };
    surface.ClickAt(10, 10);
    ASSERT_EQ(board.Cards().size(), 2U);
    EXPECT_EQ(board.Cards()[1].Value, 12);
    EXPECT_EQ(board.Cards()[1].X1, 400.0F);
    surface.ClickAt(410, 210);
    EXPECT_EQ(board.Cards().size(), 2U);
}

// The board lies at the default 1,1 and spans 100 x 40, so 2,2 hits it; destroying it inside the
// handler detaches it from the surface, and the later click adds nothing to the three events
// logged.
TEST(BoardLifetime, ClickHandlerMayReleaseTheBoard)
{
    ScriptedPrompter prompter;
    RecordingSurface surface;
    BoardEventLog log;
    auto board = std::make_unique<clsCard>(prompter);
    board->hImage(&surface);
    board->SetListener(&log);
    board->ShowFace();
    log.onClick = [&board](Card) { board.reset(); };
    surface.ClickAt(2, 2);
    EXPECT_EQ(board, nullptr);
    EXPECT_EQ(surface.GetMouseListener(), nullptr);
    surface.ClickAt(2, 2);
    EXPECT_EQ(log.events.size(), 3U);
}

}  // namespace
}  // namespace tessarin::testing
