// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableFixture.h"

#include <gmock/gmock.h>

#include <ostream>
#include <string>

namespace tessarin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every focus test starts from the standard hands with the focus on slot 1.
class FocusTest : public TableTest {
protected:
    void SetUp() override { StartWith(StandardHands); }

    // The focus put on `from` of a full hand, then the hand cut down to `held` ('x' a card in
    // hand, '.' a card played, slot 1 first).
    void Arrange(int from, const std::string& held)
    {
        // The focus is walked to `from` while the hand is still full, so every slot can be
        // reached. The ASSERT stops the test if it was not.
        for (int step = 1; step < from; ++step)
            table.MoveFocus(FocusMove::Next);
        ASSERT_EQ(table.FocusedSlot(), from);
        // The human's hand is emptied first, then each 'x' slot gets its dealt card back in the
        // same slot.
        Position position = Now().Keep(Player::Human, {});
        for (int slot = 1; slot <= 7; ++slot)
            if (held.at(static_cast<std::size_t>(slot - 1)) == 'x')
                position.Holds(Player::Human, slot, state().Hand(Player::Human, slot));
        Start(position);
    }
};

TEST_F(FocusTest, EveryDealFocusesTheFirstCard)
{
    // Moving to Last first proves that New resets the focus, not that it merely keeps it.
    EXPECT_EQ(table.FocusedSlot(), 1);
    table.MoveFocus(FocusMove::Last);
    QueueDeal(StandardHands);
    table.mnNew_Click();
    EXPECT_EQ(table.FocusedSlot(), 1);
}

struct MoveCase {
    // The same 'x'/'.' pattern as Arrange takes, slot 1 first.
    const char* held;
    int from;
    FocusMove move;
    int expected;
};

std::ostream& operator<<(std::ostream& out, const MoveCase& c)
{
    // The array is indexed by the enum's integer value, so its order must follow FocusMove's
    // enumerators.
    static const char* const names[] = {"Previous", "Next", "First", "Last"};
    return out << c.held << " from " << c.from << " " << names[static_cast<int>(c.move)] << " -> " << c.expected;
}

class FocusMoveTest : public FocusTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(FocusMoveTest, WalksTheCardsStillInHandInScreenOrder)
{
    const MoveCase& c = GetParam();
    Arrange(c.from, c.held);
    table.MoveFocus(c.move);
    EXPECT_EQ(table.FocusedSlot(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FocusMoveTest,
    ::testing::Values(MoveCase{"xxxxxxx", 1, FocusMove::Next, 2}, MoveCase{"xxxxxxx", 7, FocusMove::Next, 1},
                      MoveCase{"xxxxxxx", 1, FocusMove::Previous, 7}, MoveCase{"xxxxxxx", 4, FocusMove::Previous, 3},
                      MoveCase{"x.x..x.", 3, FocusMove::Next, 6}, MoveCase{"x.x..x.", 6, FocusMove::Next, 1},
                      MoveCase{"x.x..x.", 1, FocusMove::Previous, 6}, MoveCase{"x.x..x.", 6, FocusMove::Previous, 3},
                      MoveCase{".x.x.x.", 4, FocusMove::First, 2}, MoveCase{".x.x.x.", 4, FocusMove::Last, 6},
                      MoveCase{"...x...", 4, FocusMove::Next, 4}, MoveCase{"...x...", 4, FocusMove::Previous, 4},
                      MoveCase{"...x...", 4, FocusMove::Last, 4}));

struct LeaveCase {
    // Also the pattern Arrange takes.
    const char* held;  // before the focused card leaves
    int focused;
    int expected;
};

std::ostream& operator<<(std::ostream& out, const LeaveCase& c)
{
    return out << c.held << " focus " << c.focused << " leaves -> " << c.expected;
}

class FocusLeaveTest : public FocusTest, public ::testing::WithParamInterface<LeaveCase> {};

// After the focused card is played, the focus moves to the nearest held slot to its right. If none
// remains there it moves to the rightmost held slot, so 5 in "x.x.x.." goes to 3. It goes to 0
// once the hand is empty.
TEST_P(FocusLeaveTest, GoesToTheNextCardToTheRightOrElseTheLast)
{
    const LeaveCase& c = GetParam();
    Arrange(c.focused, c.held);
    // Arrange starts from a fresh position with an empty chain, so the click always lays the card.
    table.ClickFocusedCard();  // it leads the chain
    EXPECT_FALSE(state().Hand(Player::Human, c.focused).InHand);
    EXPECT_EQ(table.FocusedSlot(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, FocusLeaveTest,
                         ::testing::Values(LeaveCase{"xxxxxxx", 3, 4}, LeaveCase{"xxxxxxx", 7, 6},
                                           LeaveCase{"x.x.x..", 3, 5}, LeaveCase{"x.x.x..", 5, 3},
                                           LeaveCase{"x.x.x..", 1, 3}, LeaveCase{"....x..", 5, 0}));

TEST_F(FocusTest, ACardOtherThanTheFocusedOneLeavingKeepsTheFocus)
{
    // The focus is on slot 2, 0-1. The human plays 0-5 from slot 6, then Computer1 plays 1-5, and
    // neither play touches the focus.
    table.MoveFocus(FocusMove::Next);
    table.cCard_Click({0, 5});
    table.Timer1_Timer();  // Computer1 plays 1-5
    EXPECT_FALSE(state().Hand(Player::Computer1, 5).InHand);
    EXPECT_EQ(table.FocusedSlot(), 2);
}

TEST_F(FocusTest, KeysActOnTheFocusedCardAsTheMouseDoes)
{
    // Two Next moves reach slot 3, which holds 0-2.
    table.MoveFocus(FocusMove::Next);
    table.MoveFocus(FocusMove::Next);
    table.RightPressFocusedCard();
    EXPECT_THAT(prompter.messages, ElementsAre("0:2"));
    table.ClickFocusedCard();
    EXPECT_EQ(state().LeftTail, 0);
    EXPECT_EQ(state().RightTail, 2);
    EXPECT_FALSE(state().Hand(Player::Human, 3).InHand);
    EXPECT_EQ(state().Turn, Player::Computer1);
    // The played slot 3 hands the focus on to slot 4.
    EXPECT_EQ(table.FocusedSlot(), 4);

    // Outside the human's turn a click does nothing; the right button still shows the values.
    table.ClickFocusedCard();
    EXPECT_TRUE(state().Hand(Player::Human, 4).InHand);
    table.RightPressFocusedCard();
    EXPECT_THAT(prompter.messages, ElementsAre("0:2", "0:3"));
}

TEST_F(FocusTest, WithoutACardInHandOrWhileABoxIsOpenKeysDoNothing)
{
    // Both key presses fire inside the "0:0" box. They must add no second box and lay nothing.
    prompter.whileOpen = [this] {
        table.ClickFocusedCard();
        table.RightPressFocusedCard();
    };
    table.RightPressFocusedCard();
    EXPECT_THAT(prompter.messages, ElementsAre("0:0"));
    EXPECT_EQ(state().LeftTail, EmptyChain);

    prompter.whileOpen = nullptr;
    // With an empty hand Next leaves the focus at 0, and both keys then do nothing.
    Start(Now().Keep(Player::Human, {}));
    table.MoveFocus(FocusMove::Next);
    EXPECT_EQ(table.FocusedSlot(), 0);
    table.ClickFocusedCard();
    table.RightPressFocusedCard();
    EXPECT_EQ(prompter.messages.size(), 1U);
    EXPECT_EQ(state().LeftTail, EmptyChain);
}

}  // namespace
}  // namespace tessarin::testing
