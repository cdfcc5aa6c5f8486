// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The turn cycle in the model alone: the computers' moves, passes, the win, the block, who leads
// next and the record, with no table and no window.
#include "ModelFixture.h"
#include "ScriptedPlayer.h"

#include <gmock/gmock.h>

namespace tessarin::testing {
namespace {

using ::testing::ElementsAre;

// Each test starts from the standard deal listed below. With nothing else set, it is the human's
// turn on an empty chain: MoveOnTurn tells nothing there, and the human's 0-3 can lead.
class TurnTest : public ModelTest {
protected:
    void SetUp() override { StartWith(StandardHands); }
};

// Hands: Human 00 01 02 03 04 05 06 / Computer1 11 12 13 14 15 16 22 / Computer2 23 24 25 26 33 34 35 /
// Computer3 36 44 45 46 55 56 66

TEST_F(TurnTest, AComputerLeadsWithARandomSlot)
{
    // Computer2 leads onto an empty chain, so the random draw alone picks its card; a draw just
    // under 1 lands on the last of its seven slots.
    Start(Now().Turn(Player::Computer2));
    random.queued = {0.999};  // slot 7: 3-5
    // Events from the deal are dropped so that only this turn's events are compared.
    told.events.clear();
    model.MoveOnTurn();
    // The played slot leaves the hand, and a played turn keeps Computer2 able to move.
    EXPECT_FALSE(state().Hand(Player::Computer2, 7).InHand);
    EXPECT_TRUE(state().CanMove(Player::Computer2));
    // A lead sets both tails to the card's own pips, 3 and 5, and the turn moves on to Computer3
    // in seat order.
    EXPECT_THAT(told.events, ElementsAre("Played Computer2 3:5 left 3:5", "Tails 3 5", "Turn Computer3"));
}

// One computer turn with Computer1 holding two cards: the tails before, the two cards, the tails
// expected after and the slot that should go.
struct FollowCase {
    std::uint8_t leftTail, rightTail;
    Card first, second;  // in Computer1's slots 3 and 5
    std::uint8_t newLeft, newRight;
    int playedSlot;  // 0: a pass
};

void PrintTo(const FollowCase& c, std::ostream* out)
{
    *out << "tails " << int{c.leftTail} << " and " << int{c.rightTail} << ", Computer1 holds " << int{c.first.Left}
         << "-" << int{c.first.Right} << " in slot 3 and " << int{c.second.Left} << "-" << int{c.second.Right}
         << " in slot 5: slot " << c.playedSlot << " goes, tails " << int{c.newLeft} << " and " << int{c.newRight};
}

class FollowTest : public TurnTest, public ::testing::WithParamInterface<FollowCase> {};

TEST_P(FollowTest, TheLowestFittingSlotGoesToItsEndACrosswiseCardRight)
{
    const FollowCase& c = GetParam();
    // Only slots 3 and 5 stay in Computer1's hand, overwritten with the case's cards, so the
    // choice is between these two.
    Start(Now()
              .Tails(c.leftTail, c.rightTail)
              .Keep(Player::Computer1, {3, 5})
              .Holds(Player::Computer1, 3, c.first)
              .Holds(Player::Computer1, 5, c.second)
              .Turn(Player::Computer1));
    model.MoveOnTurn();
    // Only the played slot leaves the hand; with playedSlot 0 both slots stay.
    EXPECT_EQ(state().Hand(Player::Computer1, 3).InHand, c.playedSlot != 3);
    EXPECT_EQ(state().Hand(Player::Computer1, 5).InHand, c.playedSlot != 5);
    EXPECT_EQ(state().LeftTail, c.newLeft);
    EXPECT_EQ(state().RightTail, c.newRight);
    // A pass clears Computer1's can-move flag and a play keeps it; either way the turn goes to
    // Computer2.
    EXPECT_EQ(state().CanMove(Player::Computer1), c.playedSlot != 0);
    EXPECT_EQ(state().Turn, Player::Computer2);
}

// Row by row: 3-5 on tails 3 and 5 fits both ends and goes right, so 5 becomes 3. 3-6 fits the
// left 3, which becomes 6. 5-6 fits only the right 5. 0-1 fits nowhere, so slot 5's 5-6 goes. 2-4
// on tails 4 and 4 goes left, making 2 and 4. With nothing fitting 2 or 6, the turn is a pass.
INSTANTIATE_TEST_SUITE_P(Cases, FollowTest,
                         ::testing::Values(FollowCase{3, 5, {3, 5}, {0, 3}, 3, 3, 3},
                                           FollowCase{3, 5, {3, 6}, {5, 5}, 6, 5, 3},
                                           FollowCase{3, 5, {5, 6}, {3, 3}, 3, 6, 3},
                                           FollowCase{3, 5, {0, 1}, {5, 6}, 3, 6, 5},
                                           FollowCase{4, 4, {4, 4}, {2, 4}, 4, 4, 3},
                                           FollowCase{4, 4, {2, 4}, {4, 4}, 2, 4, 3},
                                           FollowCase{2, 6, {0, 1}, {3, 4}, 2, 6, 0}));

TEST_F(TurnTest, AComputerPlayingItsLastCardWinsAndLeadsTheNextGame)
{
    // With only slot 1 kept, Computer2's single card fits the left tail 2 and turns it into 3,
    // leaving tails 3 and 6.
    Start(Now().Tails(2, 6).Keep(Player::Computer2, {1}).Turn(Player::Computer2));  // 2-3
    told.events.clear();
    // The event names the card as dealt, 2:3, and as laid, 3:2, with its 2 against the chain. The
    // winner scores 0 in the recorded column.
    model.MoveOnTurn();
    // Left in hand: the human 0+1+...+6 pips, Computer1 31, Computer3 69.
    EXPECT_THAT(told.events, ElementsAre("Played Computer2 2:3 left 3:2", "Tails 3 6", "Decided Computer2",
                                         "Ended Computer2", "Recorded 1: 21 31 0 69"));
    // The winner keeps the turn after the game ends, so NewGame lets it lead, and the match moves
    // on to game 2.
    EXPECT_EQ(state().Turn, Player::Computer2);
    EXPECT_FALSE(state().GameOn);
    EXPECT_EQ(match.GameNo, 2);
    model.NewGame();
    EXPECT_EQ(state().Turn, Player::Computer2);
}

TEST_F(TurnTest, ABlockIsFoundWhenTheLastComputerPasses)
{
    // Only the human's 0-6 is kept and no computer holds a 0, so all four turns in a row are
    // passes.
    Start(Now().Tails(0, 0).Keep(Player::Human, {7}));  // 0-6; the human passes
    told.events.clear();
    model.HumanPasses();
    model.MoveOnTurn();  // Computer1 has no 0
    model.MoveOnTurn();
    model.MoveOnTurn();
    EXPECT_EQ(state().Turn, Player::Human);  // 6 pips is the lowest hand
    // The block is decided on Computer3's pass, the fourth in a row, and the Turn event naming the
    // next leader comes before Recorded. Computer2's 47 is 5+6+7+8+6+7+8.
    EXPECT_FALSE(state().GameOn);
    EXPECT_THAT(told.events,
                ElementsAre("Passed Human", "Turn Computer1", "CouldNotMove Computer1", "Turn Computer2",
                            "CouldNotMove Computer2", "Turn Computer3", "CouldNotMove Computer3", "Decided blocked",
                            "Ended blocked", "Turn Human", "Recorded 1: 6 31 47 69"));
}

TEST_F(TurnTest, APassThatCompletesABlockIsFoundOnTheNextComputersTurn)
{
    // CouldMove marks the three computers as having passed already, so only the human's pass is
    // missing.
    Start(Now().Tails(0, 0).CouldMove({true, false, false, false}));
    model.HumanPasses();
    // The human's own pass does not end the game; the block is found only when MoveOnTurn runs for
    // the next computer.
    EXPECT_TRUE(state().GameOn);
    model.MoveOnTurn();
    EXPECT_FALSE(state().GameOn);
}

TEST_F(TurnTest, NothingMovesOnTheHumansTurnOrAfterTheEnd)
{
    // Right after the deal it is the human's turn, so MoveOnTurn tells nothing at all.
    told.events.clear();
    model.MoveOnTurn();
    EXPECT_TRUE(told.events.empty());
    Start(Now().Tails(2, 6).Keep(Player::Computer2, {1}).Turn(Player::Computer2));
    // Computer2's last card ends this game. After that no call may tell anything, and a card is
    // refused.
    model.MoveOnTurn();
    told.events.clear();
    model.MoveOnTurn();
    model.HumanPasses();
    EXPECT_EQ(model.HumanPlays({0, 0}), GameModel::Outcome::Refused);
    EXPECT_TRUE(told.events.empty());
}

TEST_F(TurnTest, AWholeGameOfMovesEndsScoredWithOneColumn)
{
    // The human passes whenever it is their turn; the computers play it out.
    for (int move = 0; state().GameOn && move < 400; ++move) {
        // The 400-move cap only bounds the loop should the game never end.
        if (state().Turn == Player::Human)
            model.HumanPasses();
        else
            model.MoveOnTurn();
    }
    ASSERT_FALSE(state().GameOn);
    // A finished game moves the match on to game 2, and at most one player's entry in column 1
    // counts as a win.
    EXPECT_EQ(match.GameNo, 2);
    int wins = 0;
    for (const Player player : Players)
        wins += match.Score(player, 1).IsWin() ? 1 : 0;
    EXPECT_LE(wins, 1);
}

// One attempt by the human to play slot 1's card: the end it answered, the outcome and the tails
// expected after.
struct HumanCase {
    std::uint8_t leftTail, rightTail;
    Card card;  // in the human's slot 1
    std::optional<End> answer;
    GameModel::Outcome outcome;
    std::uint8_t newLeft, newRight;
};

class HumanMoveTest : public TurnTest, public ::testing::WithParamInterface<HumanCase> {};

TEST_P(HumanMoveTest, ACardGoesWhereItFitsAndACrosswiseOneWhereTheHumanSaid)
{
    const HumanCase& c = GetParam();
    Start(Now().Tails(c.leftTail, c.rightTail).Holds(Player::Human, 1, c.card));
    // The answer decides where a card goes only when it fits both ends crosswise; otherwise the
    // card goes where it fits, whatever the answer was.
    EXPECT_EQ(model.HumanPlays(c.card, c.answer), c.outcome);
    EXPECT_EQ(state().LeftTail, c.newLeft);
    EXPECT_EQ(state().RightTail, c.newRight);
    // A placed card hands the turn to Computer1. NoFit leaves the human on turn with its can-move
    // flag cleared.
    const bool placed = c.outcome == GameModel::Outcome::Placed;
    EXPECT_EQ(state().CanMove(Player::Human), placed);
    EXPECT_EQ(state().Turn, placed ? Player::Computer1 : Player::Human);
}

// The lead 6-6 needs no answer and gives tails 6 and 6. 3-5 on 3 and 5 makes 5 and 5 on the left,
// or 3 and 3 on the right; on 5 and 3 the left gives 3 and 3. 2-4 on 4 and 4 goes left despite the
// answer Right. 5-6 fits only the right 5, whatever the answer Left. 0-1 fits neither 2 nor 6.
INSTANTIATE_TEST_SUITE_P(
    Cases, HumanMoveTest,
    ::testing::Values(HumanCase{EmptyChain, 0, {6, 6}, std::nullopt, GameModel::Outcome::Placed, 6, 6},
                      HumanCase{3, 5, {3, 5}, End::Left, GameModel::Outcome::Placed, 5, 5},
                      HumanCase{3, 5, {3, 5}, End::Right, GameModel::Outcome::Placed, 3, 3},
                      HumanCase{5, 3, {3, 5}, End::Left, GameModel::Outcome::Placed, 3, 3},
                      HumanCase{4, 4, {2, 4}, End::Right, GameModel::Outcome::Placed, 2, 4},
                      HumanCase{3, 5, {5, 6}, End::Left, GameModel::Outcome::Placed, 3, 6},
                      HumanCase{2, 6, {0, 1}, std::nullopt, GameModel::Outcome::NoFit, 2, 6}));

// On the human's turn with an empty chain, only a card the human holds, with its pips in hand
// order, is placed. After that it is Computer1's turn, so any further card is refused.
TEST_F(TurnTest, TheHumansCardIsRefusedOutOfTurnOrNotInHand)
{
    EXPECT_EQ(model.HumanPlays({1, 2}), GameModel::Outcome::Refused);  // Computer1's
    EXPECT_EQ(model.HumanPlays({3, 0}), GameModel::Outcome::Refused);  // the hand matches in order
    EXPECT_EQ(model.HumanPlays({0, 3}), GameModel::Outcome::Placed);
    EXPECT_EQ(model.HumanPlays({0, 4}), GameModel::Outcome::Refused);  // not the human's turn
    // Putting the human back on turn shows that a card already in the chain is refused as well.
    Start(Now().Turn(Player::Human));
    EXPECT_EQ(model.HumanPlays({0, 3}), GameModel::Outcome::Refused);  // in the chain now
}

TEST_F(TurnTest, AMisfitAfterThreePassesBlocksOnlyWhenNoOtherCardFits)
{
    // The others have passed on tails 0 and 0, and the human's slot 2 becomes 5-6. This misfit is
    // no block while the slots holding 0-2 to 0-6 still fit.
    Start(Now().Tails(0, 0).CouldMove({true, false, false, false}).Holds(Player::Human, 2, {5, 6}));
    EXPECT_EQ(model.HumanPlays({5, 6}), GameModel::Outcome::NoFit);  // 0-2 .. 0-6 would still fit
    EXPECT_TRUE(state().GameOn);
    // Now() carries the earlier tails and the 5-6, as the human's recorded 11 (5+6) shows. Keeping
    // slot 2 alone leaves only the misfit, and playing it counts as the human's pass that
    // completes the block.
    Start(Now().Keep(Player::Human, {2}));
    told.events.clear();
    EXPECT_EQ(model.HumanPlays({5, 6}), GameModel::Outcome::NoFit);
    EXPECT_THAT(told.events,
                ElementsAre("CouldNotMove Human", "Decided blocked", "Ended blocked", "Recorded 1: 11 31 47 69"));
}

TEST_F(TurnTest, PassHandsTheTurnToComputer1UntilTheGameHasEnded)
{
    // HumanPasses hands the turn to Computer1 even when it was Computer2's turn.
    Start(Now().Turn(Player::Computer2));
    model.HumanPasses();
    EXPECT_FALSE(state().CanMove(Player::Human));
    EXPECT_EQ(state().Turn, Player::Computer1);
    Start(Now().Tails(2, 6).Keep(Player::Computer2, {1}).Turn(Player::Computer2));
    model.MoveOnTurn();  // 2-3, its last card: Computer2 leads the next game
    ASSERT_FALSE(state().GameOn);
    // Once the game has ended, a pass leaves the next game's leader, Computer2, on turn.
    model.HumanPasses();
    EXPECT_EQ(state().Turn, Player::Computer2);
}

// The winner scores 0, everyone else the pips in hand, and a hand of the 0-0 alone 25.
TEST_F(TurnTest, AWinIsScoredIntoTheMatch)
{
    // Each kept hand leaves known pips: Computer1's 1-6 is 7, and Computer3's 3-6 and 4-6 are 9
    // and 10. Computer2's slot 1 becomes the 0-0 alone, which scores 25.
    Start(Now()
              .Keep(Player::Human, {1})
              .Keep(Player::Computer1, {6})  // 1-6
              .Keep(Player::Computer2, {1})
              .Holds(Player::Computer2, 1, {0, 0})
              .Keep(Player::Computer3, {1, 4}));  // 3-6, 4-6
    told.events.clear();
    // The 0-0 is the human's last card, so placing it wins the game and records column 1.
    EXPECT_EQ(model.HumanPlays({0, 0}), GameModel::Outcome::Placed);
    EXPECT_THAT(told.events, ElementsAre("Played Human 0:0 left 0:0", "Tails 0 0", "Decided Human", "Ended Human",
                                         "Recorded 1: 0 7 25 19"));
    EXPECT_EQ(match.RecordedGames(), 1);
    EXPECT_TRUE(match.Score(Player::Human, 1).IsWin());
    EXPECT_EQ(match.Score(Player::Computer2, 1), Result{25});
}

// One block: the dealt slots each player keeps, the points expected in column 1 in seat order, and
// the player who should lead next.
struct BlockCase {
    std::array<std::vector<int>, 4> slots;
    std::array<int, 4> column;
    Player leader;
};

class BlockTest : public TurnTest, public ::testing::WithParamInterface<BlockCase> {};

// Computer3's pass completes the block on tails 0 and 0, which none of the kept cards fits.
TEST_P(BlockTest, ScoresEveryoneAndTheLowestTotalLeadsTheFirstInOrderOnATie)
{
    const BlockCase& c = GetParam();
    // Computer3 alone is still marked as able to move, so its pass on tails 0 and 0 is the one
    // that completes the block.
    Position position = Now().Tails(0, 0).CouldMove({false, false, false, true}).Turn(Player::Computer3);
    for (const Player player : Players) {
        position.Keep(player, {});
        // Each listed slot keeps the card it was dealt, read from the state before Start; every
        // other slot is dropped.
        for (const int slot : c.slots.at(IndexOf(player)))
            position.Holds(player, slot, state().Hand(player, slot));
    }
    Start(position);
    model.MoveOnTurn();
    ASSERT_FALSE(state().GameOn);
    const GameResults column = match.Game(1);
    EXPECT_EQ((std::array{int{column[0].Points}, int{column[1].Points}, int{column[2].Points}, int{column[3].Points}}),
              c.column);
    EXPECT_EQ(state().Turn, c.leader);
}

// In the first row, 0-3 0-4 0-5 make 12, 1-3 1-4 make 9, 2-6 3-4 make 15 and 3-6 makes 9.
// Computer1 and Computer3 tie at 9, and Computer1, earlier in seat order, leads. In the third row
// the human's 0-0 alone scores 25, so Computer1's 2 is the lowest.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockTest,
    ::testing::Values(BlockCase{{{{4, 5, 6}, {3, 4}, {4, 6}, {1}}}, {12, 9, 15, 9}, Player::Computer1},
                      BlockCase{{{{2}, {3, 4}, {4, 6}, {1}}}, {1, 9, 15, 9}, Player::Human},
                      BlockCase{{{{1}, {1}, {1}, {1}}}, {25, 2, 5, 9}, Player::Computer1},
                      BlockCase{{{{5}, {3}, {2}, {}}}, {4, 4, 6, 25}, Player::Human}));

TEST_F(TurnTest, TenGamesMakeAMatchAndTheEleventhDealStartsTheNext)
{
    // Each game the human leads its only card and wins, and the game is recorded before NewGame
    // deals the next one.
    for (int game = 1; game <= 10; ++game) {
        ASSERT_EQ(match.GameNo, game);
        Start(Now().Keep(Player::Human, {1}).Tails(EmptyChain, 0).Turn(Player::Human));
        model.HumanPlays(state().Hand(Player::Human, 1));
        EXPECT_EQ(match.RecordedGames(), game);
        model.NewGame();
    }
    // The eleventh deal opens a new match at game 1 with no recorded games, yet game 10's scores
    // can still be read.
    EXPECT_EQ(match.GameNo, 1);
    EXPECT_EQ(match.RecordedGames(), 0);
    EXPECT_TRUE(match.Score(Player::Human, 10).IsWin());
}

TEST_F(TurnTest, ASeatedPlayerIsAskedWithWhatItsSeatHasSeenAndNothingElse)
{
    // The scripted player answers 1-1 on the left, which cannot fit the left tail 0 after the
    // human's 0-1 lead.
    ScriptedPlayer player;
    player.moves = {Move{{1, 1}, End::Left}};
    model.SeatPlayer(Player::Computer1, &player);
    model.HumanPlays({0, 1});
    model.MoveOnTurn();
    // The seat is asked exactly once, and its view holds only its own hand, the card counts, the
    // tails and the turns so far.
    ASSERT_EQ(player.seen.size(), 1U);
    const SeatView& view = player.seen[0];
    EXPECT_EQ(view.seat, Player::Computer1);
    EXPECT_EQ(view.hand, state().Hands[IndexOf(Player::Computer1)]);
    EXPECT_EQ(view.cardsLeft, (std::array{6, 7, 7, 7}));
    EXPECT_EQ(view.leftTail, 0);
    EXPECT_EQ(view.rightTail, 1);
    ASSERT_EQ(view.turns.size(), 1U);
    EXPECT_EQ(view.turns[0].player, Player::Human);
    EXPECT_EQ(view.turns[0].card, (Card{0, 1}));
    // Each seen turn carries the tails as they were before it, so the lead shows an empty chain.
    EXPECT_EQ(view.turns[0].leftTail, EmptyChain);
    EXPECT_EQ(state().LeftTail, 0);
    EXPECT_EQ(state().RightTail, 1);  // 1-1 does not fit the left end: a pass
    EXPECT_FALSE(state().CanMove(Player::Computer1));
    // The move that did not fit is recorded as a turn with no card and the tails unchanged.
    EXPECT_EQ(model.Turns().back().card, std::nullopt);
    EXPECT_EQ(model.Turns().back().rightTail, 1);
}

TEST_F(TurnTest, ATournamentDealNamesItsLeader)
{
    // NewGame with a player makes that player lead with no turns played yet. After its lead the
    // turn wraps from Computer3 to the human.
    model.NewGame(Player::Computer3);
    EXPECT_EQ(state().Turn, Player::Computer3);
    EXPECT_TRUE(model.Turns().empty());
    model.MoveOnTurn();
    EXPECT_EQ(state().Chain.size(), 1U);
    EXPECT_EQ(state().Turn, Player::Human);
}

}  // namespace
}  // namespace tessarin::testing
