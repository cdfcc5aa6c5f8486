// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The human's clicks at the table: the tail question, the refusals, the right button and "Pass".
#include "TableFixture.h"

#include <gmock/gmock.h>

namespace tessarin::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The text of the question shown when a card could go on either tail.
constexpr const char* TailPrompt = "Type 1 to put your card on left tail\r\n or type 2 to put your card on right tail";

class HumanTest : public TableTest {
protected:
    void SetUp() override { StartWith(StandardHands); }
};

// One click on a card placed in the human's slot 1, with the tails before and after it.
struct TailCase {
    std::uint8_t leftTail, rightTail;
    Card card;  // in the human's slot 1
    const char* answer;  // nullptr: no box expected
    std::uint8_t newLeft, newRight;
};

// Gtest prints each parameter with this, so a failing case reads as a sentence.
void PrintTo(const TailCase& c, std::ostream* out)
{
    if (c.leftTail == EmptyChain)
        *out << "an empty chain";
    else
        *out << "tails " << int{c.leftTail} << " and " << int{c.rightTail};
    *out << ", the human plays " << int{c.card.Left} << "-" << int{c.card.Right};
    if (c.answer != nullptr)
        *out << " answering \"" << c.answer << "\"";
    *out << ": tails " << int{c.newLeft} << " and " << int{c.newRight};
}

class TailQuestionTest : public HumanTest, public ::testing::WithParamInterface<TailCase> {};

// The question appears only when the card's two values match the two tails one to one. With tails
// 3 and 5 and card 3-5, only "1" (spaces trimmed) lays it left, making the tails 5 and 5. Every
// other answer, including "left", an empty one or "11", lays it right, making them 3 and 3. Card
// 2-4 on tails 4 and 4 just goes left without a question, and 0-1 on tails 2 and 6 fits nowhere.
TEST_P(TailQuestionTest, OnlyACrosswiseCardAsksAndOnlyAOneGoesLeft)
{
    const TailCase& c = GetParam();
    Start(Now().Tails(c.leftTail, c.rightTail).Holds(Player::Human, 1, c.card));
    if (c.answer != nullptr)
        prompter.answers.push_back(c.answer);
    table.cCard_Click(c.card);
    EXPECT_EQ(state().LeftTail, c.newLeft);
    EXPECT_EQ(state().RightTail, c.newRight);
    if (c.answer == nullptr) {
        EXPECT_THAT(prompter.questions, IsEmpty());
    } else {
        ASSERT_EQ(prompter.questions.size(), 1U);
        // The box comes with its prompt, its title and "1" as the default answer.
        EXPECT_EQ(prompter.questions[0].prompt, TailPrompt);
        EXPECT_EQ(prompter.questions[0].title, "Choose tail");
        EXPECT_EQ(prompter.questions[0].defaultAnswer, "1");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, TailQuestionTest,
                         ::testing::Values(TailCase{EmptyChain, 0, {6, 6}, nullptr, 6, 6},
                                           TailCase{3, 5, {3, 5}, "1", 5, 5}, TailCase{3, 5, {3, 5}, "  1 ", 5, 5},
                                           TailCase{3, 5, {3, 5}, "2", 3, 3}, TailCase{3, 5, {3, 5}, "left", 3, 3},
                                           TailCase{3, 5, {3, 5}, "", 3, 3}, TailCase{3, 5, {3, 5}, "11", 3, 3},
                                           TailCase{5, 3, {3, 5}, "1", 3, 3}, TailCase{4, 4, {4, 4}, "2", 4, 4},
                                           TailCase{4, 4, {2, 4}, nullptr, 2, 4},
                                           TailCase{2, 6, {0, 1}, nullptr, 2, 6}));

TEST_F(HumanTest, ClicksOutsideTheHumansTurnAreIgnoredSilently)
{
    Start(Now().Turn(Player::Computer2));
    table.cCard_Click({0, 1});
    table.cCard_Click({1, 1});
    EXPECT_THAT(prompter.messages, IsEmpty());
    EXPECT_EQ(state().LeftTail, EmptyChain);
}

TEST_F(HumanTest, CardsThatAreNotTheHumansInHandAreRefused)
{
    table.cCard_Click({1, 2});  // Computer1's
    // This second click is the one allowed move: the human leads 0-3, so it adds no refusal.
    table.cCard_Click({0, 3});  // placed at the centre
    // Restarting gives the turn back to the human while 0-3 stays in the chain.
    Start(Now().Turn(Player::Human));
    table.cCard_Click({0, 3});  // now in the chain
    // 3-0 is refused because the hand holds 0-3, which does not match values given in the other
    // order.
    table.cCard_Click({3, 0});  // the hand matches by both values in order
    EXPECT_THAT(prompter.messages,
                ElementsAre("Unable to move this card", "Unable to move this card", "Unable to move this card"));
}

TEST_F(HumanTest, PlacingACardHandsTheTurnToComputer1BeforeAnyTick)
{
    view.passEnabled = true;
    told.events.clear();
    table.cCard_Click({0, 5});
    // The play, the new tails and the handover to Computer1 are all reported within the click
    // itself.
    EXPECT_THAT(told.events, ElementsAre("Played Human 0:5 left 0:5", "Tails 0 5", "Turn Computer1"));
    EXPECT_EQ(view.leftTail, "LeftTail: 0");
    EXPECT_EQ(view.rightTail, "RightTail: 5");
    EXPECT_FALSE(view.passEnabled);
    EXPECT_THAT(prompter.messages, IsEmpty());
}

TEST_F(HumanTest, ACardThatFitsNowhereLeavesTheHumanToMoveWithoutAWord)
{
    // Slot 2 gets 5-6, which shares no value with tails 0 and 0.
    Start(Now().Tails(0, 0).Holds(Player::Human, 2, {5, 6}));
    view.passEnabled = true;
    table.cCard_Click({5, 6});
    EXPECT_EQ(state().Turn, Player::Human);
    EXPECT_TRUE(view.passEnabled);
    EXPECT_THAT(prompter.messages, IsEmpty());
}

TEST_F(HumanTest, AMisfitThatBlocksTheGameIsToldAndEndsIt)
{
    // Only the human was still able to move, and 5-6 fits nowhere, so this failed click is the
    // last possible move. The game is announced as blocked and ended.
    Start(Now().Tails(0, 0).CouldMove({true, false, false, false}).Holds(Player::Human, 2, {5, 6}).Keep(Player::Human, {2}));
    table.cCard_Click({5, 6});
    EXPECT_THAT(prompter.messages, ElementsAre("No one can move"));
    EXPECT_FALSE(view.timerEnabled);
    EXPECT_EQ(view.scoreShown, 1);
    // Once it has ended, any card is refused.
    table.cCard_Click({5, 6});
    EXPECT_THAT(prompter.messages, ElementsAre("No one can move", "Unable to move this card"));
}

TEST_F(HumanTest, RightButtonShowsTheValuesOfAnyCardAtAnyTime)
{
    // Button 2 shows a card's values on any turn, whatever the second argument. Buttons 1 and 4
    // show nothing.
    table.cCard_MouseDown(2, 0, {4, 6});
    Start(Now().Turn(Player::Computer2));
    table.cCard_MouseDown(2, 1, {0, 5});
    table.cCard_MouseDown(1, 0, {0, 5});
    table.cCard_MouseDown(4, 0, {0, 5});
    // Computer2 keeps only 2-3, so its tick wins the game. The right button still works after the
    // end.
    Start(Now().Keep(Player::Computer2, {1}).Tails(2, 6));
    table.Timer1_Timer();  // Computer2 wins with 2-3
    table.cCard_MouseDown(2, 0, {6, 6});
    EXPECT_THAT(prompter.messages, ElementsAre("4:6", "0:5", "Computer2 won", "6:6"));
}

TEST_F(HumanTest, RightClickOnTheFieldShowsTheFaceDownCardsValues)
{
    // Pressing the field at these coordinates hits Computer1's face-down slot 1.
    surface.Press(2, 760, 95);  // Computer1's slot 1, face down
    EXPECT_THAT(prompter.messages, ElementsAre("1:1"));
    // The matching release counts as a click, and the card is refused because it is not the
    // human's.
    surface.Release(2, 760, 95);  // the release still clicks, but it is not the human's card
    EXPECT_THAT(prompter.messages, ElementsAre("1:1", "Unable to move this card"));
}

TEST_F(HumanTest, PlayingTheLastCardWinsAndTurnsTheComputersCardsUp)
{
    // The human keeps only 0-0, so the click below empties the hand and wins.
    Start(Now()
              .Keep(Player::Human, {1})
              .Keep(Player::Computer1, {1})  // 1-1
              .Keep(Player::Computer2, {6})  // 3-4
              .Keep(Player::Computer3, {7}));  // 6-6
    table.cCard_Click({0, 0});
    EXPECT_THAT(prompter.messages, ElementsAre("Congratulations, you won"));
    // The win moves the game number on to 2 and opens the score window once.
    EXPECT_EQ(module.GameNo, 2);
    EXPECT_EQ(view.scoreShown, 1);
    EXPECT_EQ(table.Board().Cards().size(), 28U);
    // Only the computer cards still kept in hand turn face up. 1-2 was removed from the hand, so
    // it stays down.
    EXPECT_EQ(EntryOf(1, 1)->Side, 1);  // turned face up
    EXPECT_EQ(EntryOf(1, 2)->Side, 2);  // not in hand: not turned
}

}  // namespace
}  // namespace tessarin::testing
