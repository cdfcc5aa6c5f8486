// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The table's ticks: what the window shows of the turn cycle, the boxes at a game's end, and the
// gate that holds every input while a box is open.
#include "TableFixture.h"

#include <gmock/gmock.h>

namespace tessarin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Each test starts from the standard hands with the human to move: Human 0-0 to 0-6, Computer1 1-1
// to 2-2, Computer2 2-3 to 3-5, Computer3 3-6 to 6-6.
class CycleTest : public TableTest {
protected:
    void SetUp() override { StartWith(StandardHands); }
};

TEST_F(CycleTest, HumanTickShowsYourTurnAndEnablesPass)
{
    // Switching Pass off first means only the tick itself can turn it back on.
    view.passEnabled = false;
    table.Timer1_Timer();
    EXPECT_EQ(view.status, "Status: Your Turn");
    EXPECT_TRUE(view.passEnabled);
    EXPECT_EQ(state().Turn, Player::Human);
}

TEST_F(CycleTest, ComputersMoveOnePerTickInTurnWithPassDisabled)
{
    // Computer1's slot 1 is 1-1, and it fits the 1 end. It goes on the right, so that tail stays
    // 1.
    table.cCard_Click({0, 1});  // tails 0 and 1
    table.Timer1_Timer();  // Computer1: first fitting slot is 1-1
    EXPECT_EQ(view.status, "Status: Computer1");
    EXPECT_FALSE(view.passEnabled);
    EXPECT_FALSE(state().Hand(Player::Computer1, 1).InHand);
    EXPECT_EQ(view.rightTail, "RightTail: 1");
    // Each status names the player who just acted, while Turn already points to the next one.
    table.Timer1_Timer();  // Computer2 holds nothing with 0 or 1: passes
    EXPECT_EQ(view.status, "Status: Computer2");
    EXPECT_EQ(state().Turn, Player::Computer3);
    // Computer3 also holds no 0 or 1, so it passes and the turn wraps back to the human.
    table.Timer1_Timer();
    EXPECT_EQ(view.status, "Status: Computer3");
    EXPECT_EQ(state().Turn, Player::Human);
    EXPECT_THAT(prompter.messages, IsEmpty());
}

TEST_F(CycleTest, AComputersLeadLiesAtTheCentre)
{
    Start(Now().Turn(Player::Computer2));
    // A draw just below 1 picks the highest slot, 7. The card's Value packs Left*10+Right, so 3-5
    // reads 35.
    random.queued = {0.999};  // slot 7: 3-5
    table.Timer1_Timer();
    EXPECT_EQ(table.Board().Cards().back().X1, 384.5F);
    EXPECT_EQ(table.Board().Cards().back().Value, 35);
    EXPECT_EQ(view.leftTail, "LeftTail: 3");
}

TEST_F(CycleTest, AComputersWinIsToldBeforeTheGameEndsAndTheScoreWindowOpens)
{
    // Computer2 holds only 2-3, which fits the 2 tail, so this one tick empties its hand and wins.
    Start(Now().Tails(2, 6).Keep(Player::Computer2, {1}).Turn(Player::Computer2));  // 2-3
    bool timerDuringTheBox = false;
    int scoreDuringTheBox = -1;
    // The hook runs while the message box is open, so it captures the window as it stood during
    // the announcement.
    prompter.whileOpen = [&] {
        timerDuringTheBox = view.timerEnabled;
        scoreDuringTheBox = view.scoreShown;
    };
    table.Timer1_Timer();
    EXPECT_THAT(prompter.messages, ElementsAre("Computer2 won"));
    EXPECT_TRUE(timerDuringTheBox);
    // The score window stays closed until the box is dismissed and opens once afterwards.
    EXPECT_EQ(scoreDuringTheBox, 0);
    EXPECT_FALSE(view.timerEnabled);
    EXPECT_FALSE(view.passEnabled);
    EXPECT_EQ(view.scoreShown, 1);
}

TEST_F(CycleTest, ABlockIsToldWhenTheLastComputerPasses)
{
    // The human passes even though 0-6 would fit. The block is announced only after each of the
    // three computers has passed in turn.
    Start(Now().Tails(0, 0).Keep(Player::Human, {7}));  // 0-6; the human passes
    table.cmdPass_Click();
    table.Timer1_Timer();  // Computer1 has no 0
    table.Timer1_Timer();
    EXPECT_THAT(prompter.messages, IsEmpty());
    table.Timer1_Timer();
    EXPECT_THAT(prompter.messages, ElementsAre("No one can move"));
    EXPECT_EQ(view.scoreShown, 1);
}

TEST_F(CycleTest, NoInputActsWhileABoxIsOpenNorATickAfterTheGame)
{
    Start(Now().Tails(2, 6).Keep(Player::Computer2, {1}).Turn(Player::Computer2));
    GameState during;
    int gameNoDuring = 0;
    int boxesDuring = 0;
    // Every input fired from inside the open box must be ignored, so turn, flags, game number, box
    // count and focus must all match the state before the box.
    prompter.whileOpen = [&] {
        table.Timer1_Timer();
        table.Timer1_Timer();
        table.mnNew_Click();
        table.cmdPass_Click();
        table.cCard_Click({0, 0});
        table.cCard_MouseDown(2, 0, {0, 0});
        table.MoveFocus(FocusMove::Next);
        EXPECT_TRUE(table.Gate().BoxOpen());
        during = state();
        gameNoDuring = module.GameNo;
        boxesDuring = static_cast<int>(prompter.messages.size());
    };
    table.Timer1_Timer();
    EXPECT_EQ(during.Turn, Player::Computer2);
    EXPECT_TRUE(during.GameOn);
    // The move flags still read all true because the win has not yet been applied to them.
    EXPECT_EQ(during.CanMoveFlags, (std::array{true, true, true, true}));
    EXPECT_EQ(gameNoDuring, 1);
    EXPECT_EQ(boxesDuring, 1);
    EXPECT_EQ(table.FocusedSlot(), 1);
    EXPECT_EQ(prompter.messages.size(), 1U);
    EXPECT_FALSE(table.Gate().BoxOpen());

    // A tick after the game has ended must neither move the turn nor change the status line.
    prompter.whileOpen = nullptr;
    const GameState after = state();
    table.Timer1_Timer();
    EXPECT_EQ(state().Turn, after.Turn);
    EXPECT_EQ(view.status, "Status: Computer2");
}

TEST_F(CycleTest, AWholeGameOfTicksEndsScoredWithOneColumn)
{
    // The human passes whenever it is their turn; the computers play it out.
    int ticks = 0;
    // The cap of 400 ticks makes a game that never ends fail instead of hanging. The loop stops
    // when the end of the game turns the timer off.
    while (view.timerEnabled && ticks++ < 400) {
        if (state().Turn == Player::Human)
            table.cmdPass_Click();
        table.Timer1_Timer();
    }
    ASSERT_FALSE(state().GameOn);
    EXPECT_EQ(module.RecordedGames(), 1);
    EXPECT_EQ(view.scoreShown, 1);
    // Exactly one box appears, either the win or the block.
    EXPECT_EQ(prompter.messages.size(), 1U);
}

}  // namespace
}  // namespace tessarin::testing
