// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableFixture.h"

#include <gmock/gmock.h>

namespace tessarin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* TailPrompt = "Type 1 to put your card on left tail\r\n or type 2 to put your card on right tail";

class HumanTest : public TableTest {
protected:
    void SetUp() override { StartWith(StandardHands); }
};

struct TailCase {
    std::uint8_t leftTail, rightTail;
    std::int32_t turn;
    std::uint8_t left, right;
    const char* answer;  // nullptr: no box expected
    std::int32_t expected;
};

void PrintTo(const TailCase& c, std::ostream* out)
{
    if (c.leftTail == EmptyChain)
        *out << "an empty chain";
    else
        *out << "tails " << int{c.leftTail} << " and " << int{c.rightTail};
    *out << ", player " << c.turn << " plays " << int{c.left} << "-" << int{c.right};
    if (c.answer != nullptr)
        *out << " answering \"" << c.answer << "\"";
    *out << ": end " << c.expected;
}

class ChooseTailTest : public HumanTest, public ::testing::WithParamInterface<TailCase> {};

TEST_P(ChooseTailTest, PicksTheEndAndAsksOnlyForTheHumansCrosswisePair)
{
    const TailCase& c = GetParam();
    SetTails(c.leftTail, c.rightTail);
    state().Turn = PlayerAt(c.turn);
    if (c.answer != nullptr)
        prompter.answers.push_back(c.answer);
    const std::optional<End> end = table.ChooseTail({c.left, c.right});
    EXPECT_EQ(end ? static_cast<int>(*end) : 0, c.expected);
    if (c.answer == nullptr) {
        EXPECT_THAT(prompter.questions, IsEmpty());
    } else {
        ASSERT_EQ(prompter.questions.size(), 1U);
        EXPECT_EQ(prompter.questions[0].prompt, TailPrompt);
        EXPECT_EQ(prompter.questions[0].title, "Choose tail");
        EXPECT_EQ(prompter.questions[0].defaultAnswer, "1");
    }
    EXPECT_EQ(state().CanMove(PlayerAt(c.turn)), c.expected != 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseTailTest,
    ::testing::Values(TailCase{255, 0, 1, 6, 6, nullptr, 1}, TailCase{255, 0, 3, 1, 2, nullptr, 1},
                      TailCase{3, 5, 1, 3, 5, "1", 1}, TailCase{3, 5, 1, 3, 5, "  1 ", 1},
                      TailCase{3, 5, 1, 3, 5, "2", 2}, TailCase{3, 5, 1, 3, 5, "left", 2},
                      TailCase{3, 5, 1, 3, 5, "", 2}, TailCase{3, 5, 1, 3, 5, "11", 2},
                      TailCase{5, 3, 1, 3, 5, "1", 1}, TailCase{3, 5, 2, 3, 5, nullptr, 2},
                      TailCase{4, 4, 1, 4, 4, "2", 2}, TailCase{4, 4, 1, 2, 4, nullptr, 1},
                      TailCase{4, 4, 4, 4, 4, nullptr, 2}, TailCase{3, 5, 4, 3, 6, nullptr, 1},
                      TailCase{3, 5, 4, 5, 6, nullptr, 2}, TailCase{2, 6, 1, 0, 1, nullptr, 0},
                      TailCase{2, 6, 3, 0, 1, nullptr, 0}));

TEST_F(HumanTest, AnsweredTailQuestionPlacesTheCardAtThatEnd)
{
    PlayCard(1, 3, 4);
    PlayCard(2, 4, 5);  // tails 3 and 5
    state().Hand(Player::Human, 1) = {3, 5, true};
    state().Turn = Player::Human;
    prompter.answers = {" 1 "};
    table.cCard_Click(3, 5);
    EXPECT_EQ(state().LeftTail, 5);
    EXPECT_EQ(state().RightTail, 5);

    state().Hand(Player::Human, 2) = {3, 5, true};
    SetTails(3, 5);
    state().Turn = Player::Human;
    prompter.answers = {""};
    table.cCard_Click(3, 5);
    EXPECT_EQ(state().LeftTail, 3);
    EXPECT_EQ(state().RightTail, 3);
}

TEST_F(HumanTest, ClicksOutsideTheHumansTurnAreIgnoredSilently)
{
    state().Turn = Player::Computer2;
    table.cCard_Click(0, 1);
    table.cCard_Click(1, 1);
    EXPECT_THAT(prompter.messages, IsEmpty());
    EXPECT_EQ(state().LeftTail, EmptyChain);
}

TEST_F(HumanTest, CardsThatAreNotTheHumansInHandAreRefused)
{
    table.cCard_Click(1, 2);  // Computer1's
    table.cCard_Click(0, 3);  // placed at the centre
    state().Turn = Player::Human;
    table.cCard_Click(0, 3);  // now in the chain
    table.cCard_Click(3, 0);  // the hand matches by both values in order
    EXPECT_THAT(prompter.messages,
                ElementsAre("Unable to move this card", "Unable to move this card", "Unable to move this card"));
    table.Model().EndGame(std::nullopt);
    state().Turn = Player::Human;
    table.cCard_Click(0, 4);
    EXPECT_EQ(prompter.messages.size(), 4U);
}

TEST_F(HumanTest, PlacingACardHandsTheTurnToComputer1BeforeAnyTick)
{
    view.passEnabled = true;
    told.events.clear();
    table.cCard_Click(0, 5);
    EXPECT_THAT(told.events, ElementsAre("Played Human 0:5 left 0:5", "Tails 0 5", "Turn Computer1"));
    EXPECT_EQ(state().LeftTail, 0);
    EXPECT_EQ(state().RightTail, 5);
    EXPECT_FALSE(state().Hand(Player::Human, 6).InHand);
    EXPECT_EQ(state().Turn, Player::Computer1);
    EXPECT_TRUE(state().CanMove(Player::Human));
    EXPECT_FALSE(view.passEnabled);
    EXPECT_THAT(prompter.messages, IsEmpty());
}

TEST_F(HumanTest, ACardThatFitsNowhereLeavesTheHumanToMove)
{
    table.cCard_Click(0, 0);  // tails 0 and 0
    state().Turn = Player::Human;
    state().Hand(Player::Human, 2) = {5, 6, true};
    told.events.clear();
    table.cCard_Click(5, 6);
    EXPECT_THAT(told.events, ElementsAre("CouldNotMove Human"));
    EXPECT_FALSE(state().CanMove(Player::Human));
    EXPECT_EQ(state().Turn, Player::Human);
    EXPECT_THAT(prompter.messages, IsEmpty());
    table.cCard_Click(0, 2);
    EXPECT_TRUE(state().CanMove(Player::Human));
    EXPECT_EQ(state().Turn, Player::Computer1);
}

TEST_F(HumanTest, AMisfitAfterThreePassesIsNoBlockWhileAnotherCardFits)
{
    table.cCard_Click(0, 0);
    state().Turn = Player::Human;
    state().CanMoveFlags = {true, false, false, false};
    state().Hand(Player::Human, 2) = {5, 6, true};
    table.cCard_Click(5, 6);  // 0-2 .. 0-6 would still fit
    EXPECT_THAT(prompter.messages, IsEmpty());
    EXPECT_TRUE(state().GameOn);
    EXPECT_EQ(state().Turn, Player::Human);

    KeepOnly(1, {2});
    table.cCard_Click(5, 6);
    EXPECT_THAT(prompter.messages, ElementsAre("No one can move"));
    EXPECT_FALSE(state().GameOn);
    EXPECT_FALSE(view.timerEnabled);
    EXPECT_EQ(module.GameNo, 2);
    EXPECT_EQ(view.scoreShown, 1);
}

TEST_F(HumanTest, RightButtonShowsTheValuesOfAnyCardAtAnyTime)
{
    table.cCard_MouseDown(2, 0, 4, 6);
    state().Turn = Player::Computer2;
    table.cCard_MouseDown(2, 1, 0, 5);
    table.cCard_MouseDown(1, 0, 0, 5);
    table.cCard_MouseDown(4, 0, 0, 5);
    table.Model().EndGame(std::nullopt);
    table.cCard_MouseDown(2, 0, 6, 6);
    EXPECT_THAT(prompter.messages, ElementsAre("4:6", "0:5", "6:6"));
}

TEST_F(HumanTest, RightClickOnTheFieldShowsTheFaceDownCardsValues)
{
    surface.Press(2, 760, 95);  // Computer1's slot 1, face down
    EXPECT_THAT(prompter.messages, ElementsAre("1:1"));
    surface.Release(2, 760, 95);  // the release still clicks, but it is not the human's card
    EXPECT_THAT(prompter.messages, ElementsAre("1:1", "Unable to move this card"));
}

TEST_F(HumanTest, PassHandsTheTurnOnUntilTheGameHasEnded)
{
    table.cmdPass_Click();
    EXPECT_FALSE(state().CanMove(Player::Human));
    EXPECT_EQ(state().Turn, Player::Computer1);
    EXPECT_THAT(prompter.messages, IsEmpty());

    table.Model().EndGame(std::nullopt);
    state().Turn = Player::Computer3;  // the leader chosen at the end of the game
    EXPECT_FALSE(view.passEnabled);
    table.cmdPass_Click();
    EXPECT_EQ(state().Turn, Player::Computer3);
}

TEST_F(HumanTest, PlayingTheLastCardWins)
{
    KeepOnly(1, {1});
    KeepOnly(2, {1});  // 1-1
    KeepOnly(3, {6});  // 3-4
    KeepOnly(4, {7});  // 6-6
    state().Hand(Player::Computer2, 6).InHand = true;
    table.cCard_Click(0, 0);
    EXPECT_THAT(prompter.messages, ElementsAre("Congratulations, you won"));
    EXPECT_EQ(state().Turn, Player::Human);
    EXPECT_FALSE(state().GameOn);
    EXPECT_EQ(module.Score(1, 1), 0);
    EXPECT_EQ(module.Score(2, 1), 2);
    EXPECT_EQ(module.Score(3, 1), 7);
    EXPECT_EQ(module.Score(4, 1), 12);
    EXPECT_EQ(module.GameNo, 2);
    EXPECT_EQ(table.Board().Cards().size(), 28U);
    EXPECT_EQ(EntryOf(1, 1)->Side, 1);  // turned face up
    EXPECT_EQ(EntryOf(1, 2)->Side, 2);  // played long ago: not in hand, not turned
}

}  // namespace
}  // namespace tessarin::testing
