// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FieldPlaces.h"
#include "TableFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace tessarin::testing {
namespace {

TEST_F(TableTest, StartUpDealsTheWholeSetAndDrawsTheFourHands)
{
    // Startup uses the fixture's random source, so only rules that hold for every deal are checked
    // here.
    table.Startup();
    EXPECT_EQ(module.GameNo, 1);
    EXPECT_EQ(state().Turn, Player::Human);
    EXPECT_EQ(state().LeftTail, EmptyChain);
    EXPECT_TRUE(state().GameOn);
    EXPECT_TRUE(view.timerEnabled);
    EXPECT_EQ(view.status, "Status");
    EXPECT_EQ(view.leftTail, "LeftTail:");

    std::set<int> cards;
    for (const Player player : Players) {
        for (int slot = 1; slot <= 7; ++slot) {
            const HandSlot& card = state().Hand(player, slot);
            EXPECT_TRUE(card.InHand);
            EXPECT_LE(card.Left, card.Right);
            EXPECT_LE(card.Right, 6);
            // Encoding each card as Left*10+Right gives 28 distinct keys only if the whole set was
            // dealt, each card exactly once.
            cards.insert(card.Left * 10 + card.Right);
        }
    }
    EXPECT_EQ(cards.size(), 28U);
    ASSERT_EQ(table.Board().Cards().size(), 28U);

    for (const Player player : Players) {
        for (int slot = 1; slot <= 7; ++slot) {
            // Board entries run player by player, seven per hand. For example, IndexOf value 1
            // with slot 3 gives entry 1*7+2 = 9.
            const CardEntry& entry = table.Board().Cards().at(IndexOf(player) * 7 + static_cast<std::size_t>(slot - 1));
            const HandSlot& card = state().Hand(player, slot);
            const CardPlace& place = HandPlaces.at(IndexOf(player)).at(slot - 1);
            EXPECT_EQ(entry.X1, place.x) << IndexOf(player) << "/" << slot;
            EXPECT_EQ(entry.Y1, place.y) << IndexOf(player) << "/" << slot;
            EXPECT_EQ(entry.Orient, place.orientation);
            // Side 1 marks the human's cards face up and 2 marks the computers' cards face down.
            EXPECT_EQ(entry.Side, player == Player::Human ? 1 : 2);
            EXPECT_EQ(entry.Value, card.Left * 10 + card.Right);
        }
    }
}

TEST_F(TableTest, DealPassesAroundTheTableOneCardAtATime)
{
    StartWith(StandardHands);
    // Dealing goes one card to each player in turn, so the human's slot 1 gets 0-0, Computer1's
    // slot 1 gets 1-1, and Computer3's slot 7 ends with 6-6.
    EXPECT_EQ(state().Hand(Player::Human, 1).Right, 0);
    EXPECT_EQ(state().Hand(Player::Computer1, 1).Left, 1);
    EXPECT_EQ(state().Hand(Player::Computer3, 7).Left, 6);
    // Each of the 28 draws reseeds once.
    EXPECT_EQ(random.randomizeCalls, 28);
}

TEST_F(TableTest, DealRejectsDealtIndexesWithAFreshReseedEachTime)
{
    // The two inserted draws come right after the human's first card and both land on 0-0 again,
    // so both are rejected.
    QueueDeal(StandardHands);
    // Player 2's first draws hit "00", already dealt to player 1, twice.
    random.queued.insert(random.queued.begin() + 1, {0.0, 0.01});
    table.Startup();
    EXPECT_EQ(state().Hand(Player::Computer1, 1).Left * 10 + state().Hand(Player::Computer1, 1).Right, 11);
    EXPECT_EQ(state().Hand(Player::Computer3, 7).Left * 10 + state().Hand(Player::Computer3, 7).Right, 66);
    // Each rejected draw still reseeds: 28 + 2 = 30 calls. The deal itself ends unchanged.
    EXPECT_EQ(random.randomizeCalls, 30);
}

TEST_F(TableTest, NewMidGameDealsTheSameGameAgainAndKeepsCaptions)
{
    StartWith(StandardHands);
    table.cCard_Click({0, 3});  // the human leads 0-3
    ASSERT_EQ(view.leftTail, "LeftTail: 0");
    // A mid-game New leaves GameNo at 1 and empties the chain through LeftTail alone. RightTail
    // keeps its old 3, the captions keep their old text, and the redraw begins with a clear.
    table.mnNew_Click();
    EXPECT_EQ(module.GameNo, 1);
    EXPECT_EQ(state().Turn, Player::Human);
    EXPECT_EQ(state().LeftTail, EmptyChain);
    EXPECT_EQ(state().RightTail, 3);
    EXPECT_EQ(view.leftTail, "LeftTail: 0");
    EXPECT_EQ(table.Board().Cards().size(), 28U);
    EXPECT_EQ(surface.Ops().front().kind, DrawOp::Kind::Clear);
}

TEST_F(TableTest, NewKeepsTheLeaderAfterTheFirstGameAndRestartsTheMatchAfterTheTenth)
{
    table.Startup();
    // Games after the first keep whoever leads.
    module.GameNo = 4;
    Start(Now().Turn(Player::Computer2));
    table.mnNew_Click();
    EXPECT_EQ(state().Turn, Player::Computer2);
    EXPECT_EQ(module.GameNo, 4);

    // Game number 11 comes after the tenth game, so New restarts the match at 1 and still keeps
    // the leader.
    module.GameNo = 11;
    Start(Now().Turn(Player::Computer3));
    table.mnNew_Click();
    EXPECT_EQ(module.GameNo, 1);
    EXPECT_EQ(state().Turn, Player::Computer3);
}

}  // namespace
}  // namespace tessarin::testing
