// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableFixture.h"

#include <gmock/gmock.h>

namespace tessarin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class CycleTest : public TableTest {
protected:
    void SetUp() override { StartWith(StandardHands); }
};

TEST_F(CycleTest, HumanTickShowsYourTurnAndEnablesPass)
{
    view.passEnabled = false;
    table.Timer1_Timer();
    EXPECT_EQ(view.status, "Status: Your Turn");
    EXPECT_TRUE(view.passEnabled);
    EXPECT_EQ(state().Turn, Player::Human);
}

TEST_F(CycleTest, ComputersMoveOnePerTickInTurnWithPassDisabled)
{
    table.cCard_Click(0, 1);  // tails 0 and 1
    table.Timer1_Timer();  // Computer1: first fitting slot is 1-1
    EXPECT_EQ(view.status, "Status: Computer1");
    EXPECT_FALSE(view.passEnabled);
    EXPECT_FALSE(state().Hand(Player::Computer1, 1).InHand);
    EXPECT_EQ(state().RightTail, 1);
    EXPECT_EQ(state().Turn, Player::Computer2);
    table.Timer1_Timer();  // Computer2 holds nothing with 0 or 1: passes
    EXPECT_EQ(view.status, "Status: Computer2");
    EXPECT_FALSE(state().CanMove(Player::Computer2));
    EXPECT_EQ(state().Turn, Player::Computer3);
    table.Timer1_Timer();
    EXPECT_EQ(view.status, "Status: Computer3");
    EXPECT_EQ(state().Turn, Player::Human);
    EXPECT_THAT(prompter.messages, IsEmpty());
}

TEST_F(CycleTest, AComputerLeadsWithARandomSlot)
{
    state().Turn = Player::Computer2;
    random.queued = {0.999};  // slot 7: 3-5
    table.Timer1_Timer();
    EXPECT_FALSE(state().Hand(Player::Computer2, 7).InHand);
    EXPECT_EQ(state().LeftTail, 3);
    EXPECT_EQ(state().RightTail, 5);
    EXPECT_TRUE(state().CanMove(Player::Computer2));
    EXPECT_EQ(state().Turn, Player::Computer3);
    EXPECT_EQ(table.Board().Cards().back().X1, 384.5F);
}

struct FollowCase {
    std::uint8_t leftTail, rightTail;
    HandSlot first, second;
    std::uint8_t newLeft, newRight;
    int playedSlot = 3;
};

std::string Name(const HandSlot& card)
{
    return std::to_string(card.Left) + "-" + std::to_string(card.Right) + (card.InHand ? "" : " (played)");
}

void PrintTo(const FollowCase& c, std::ostream* out)
{
    *out << "tails " << int{c.leftTail} << " and " << int{c.rightTail} << ", Computer1 holds " << Name(c.first)
         << " in slot 3 and " << Name(c.second) << " in slot 5: slot " << c.playedSlot << " goes, tails "
         << int{c.newLeft} << " and " << int{c.newRight};
}

class FollowTest : public CycleTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowTest, TheLowestFittingSlotGoesToItsEnd)
{
    const FollowCase& c = GetParam();
    SetTails(c.leftTail, c.rightTail);
    KeepOnly(2, {3, 5});
    state().Hand(Player::Computer1, 3) = c.first;
    state().Hand(Player::Computer1, 5) = c.second;
    state().Turn = Player::Computer1;
    table.Timer1_Timer();
    const bool firstPlayed = c.playedSlot == 3;
    EXPECT_FALSE(state().Hand(Player::Computer1, c.playedSlot).InHand);
    EXPECT_EQ(state().Hand(Player::Computer1, firstPlayed ? 5 : 3).InHand, firstPlayed);
    EXPECT_EQ(state().LeftTail, c.newLeft);
    EXPECT_EQ(state().RightTail, c.newRight);
    EXPECT_THAT(prompter.questions, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, FollowTest,
                         ::testing::Values(FollowCase{3, 5, {3, 5, true}, {0, 3, true}, 3, 3},
                                           FollowCase{3, 5, {3, 6, true}, {5, 5, true}, 6, 5},
                                           FollowCase{3, 5, {5, 6, true}, {3, 3, true}, 3, 6},
                                           FollowCase{4, 4, {4, 4, true}, {2, 4, true}, 4, 4},
                                           FollowCase{4, 4, {2, 4, true}, {4, 4, true}, 2, 4},
                                           FollowCase{1, 2, {1, 1, false}, {0, 2, true}, 1, 0, 5}));

TEST_F(CycleTest, AComputerPlayingItsLastCardWinsAndLeadsTheNextGame)
{
    SetTails(2, 6);
    KeepOnly(3, {1});  // 2-3
    state().Turn = Player::Computer2;
    told.events.clear();
    table.Timer1_Timer();
    EXPECT_THAT(prompter.messages, ElementsAre("Computer2 won"));
    // Left in hand: the human 0+1+...+6 pips, Computer1 31, Computer3 69.
    EXPECT_THAT(told.events, ElementsAre("Played Computer2 2:3 left 3:2", "Tails 3 6", "Ended Computer2",
                                         "Recorded 1: 21 31 0 69"));
    EXPECT_EQ(state().Turn, Player::Computer2);
    EXPECT_FALSE(view.timerEnabled);
    EXPECT_EQ(module.Score(3, 1), 0);
    EXPECT_EQ(module.GameNo, 2);
    EXPECT_EQ(view.scoreShown, 1);
    table.mnNew_Click();
    EXPECT_EQ(state().Turn, Player::Computer2);
}

TEST_F(CycleTest, ABlockIsFoundWhenTheLastComputerPasses)
{
    SetTails(0, 0);
    KeepOnly(1, {7});  // 0-6; the human passes
    told.events.clear();
    table.cmdPass_Click();
    table.Timer1_Timer();  // Computer1 has no 0
    table.Timer1_Timer();
    EXPECT_THAT(prompter.messages, IsEmpty());
    table.Timer1_Timer();
    EXPECT_THAT(prompter.messages, ElementsAre("No one can move"));
    EXPECT_EQ(state().Turn, Player::Human);  // 6 pips is the lowest hand
    EXPECT_FALSE(state().GameOn);
    EXPECT_THAT(told.events,
                ElementsAre("Passed Human", "Turn Computer1", "CouldNotMove Computer1", "Turn Computer2",
                            "CouldNotMove Computer2", "Turn Computer3", "CouldNotMove Computer3", "Ended blocked",
                            "Turn Human", "Recorded 1: 6 31 47 69"));
}

TEST_F(CycleTest, APassThatCompletesABlockIsFoundOnTheNextComputersTurn)
{
    SetTails(0, 0);
    state().CanMoveFlags = {true, false, false, false};
    state().Turn = Player::Human;
    table.cmdPass_Click();
    EXPECT_THAT(prompter.messages, IsEmpty());
    table.Timer1_Timer();
    EXPECT_THAT(prompter.messages, ElementsAre("No one can move"));
}

TEST_F(CycleTest, NoTickActsWhileABoxIsOpenOrAfterTheTimerStopped)
{
    SetTails(2, 6);
    KeepOnly(3, {1});
    state().Turn = Player::Computer2;
    GameState during;
    int gameNoDuring = 0;
    prompter.whileOpen = [&] {
        table.Timer1_Timer();
        table.Timer1_Timer();
        table.mnNew_Click();
        table.cmdPass_Click();
        EXPECT_TRUE(table.ModalOpen());
        during = state();
        gameNoDuring = module.GameNo;
    };
    table.Timer1_Timer();
    EXPECT_EQ(during.Turn, Player::Computer2);
    EXPECT_TRUE(during.GameOn);
    EXPECT_EQ(during.CanMoveFlags, (std::array{true, true, true, true}));
    EXPECT_EQ(gameNoDuring, 1);
    EXPECT_EQ(prompter.messages.size(), 1U);
    EXPECT_FALSE(table.ModalOpen());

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
    while (view.timerEnabled && ticks++ < 400) {
        if (state().Turn == Player::Human)
            table.cmdPass_Click();
        table.Timer1_Timer();
    }
    ASSERT_FALSE(state().GameOn);
    EXPECT_EQ(module.GameNo, 2);
    int wins = 0;
    for (int player = 1; player <= 4; ++player)
        wins += module.Score(player, 1) == 0 ? 1 : 0;
    EXPECT_LE(wins, 1);
    EXPECT_EQ(prompter.messages.size(), 1U);
}

}  // namespace
}  // namespace tessarin::testing
