// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Good and Expert players on positions of two whole games written out turn by turn, the
// moves worked out from the rules; and the proof that a player decides from its seat's view.
#include "ComputerLevel.h"
#include "ComputerSeats.h"
#include "ModelFixture.h"
#include "ScriptedPlayer.h"
#include "SeatKnowledge.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace tessarin::testing {
namespace {

Card Named(const char* name)
{
    return {static_cast<std::uint8_t>(name[0] - '0'), static_cast<std::uint8_t>(name[1] - '0')};
}

// One turn as the table saw it: a card laid at an end, or "--" for a pass.
struct Step {
    Player player;
    const char* card;
    End end = End::Left;
};

constexpr Player H = Player::Human, C1 = Player::Computer1, C2 = Player::Computer2, C3 = Player::Computer3;
constexpr End L = End::Left, R = End::Right;

// The seat's view after the steps, its hand dealt as given.
SeatView Seen(Player seat, const std::vector<const char*>& dealt, const std::vector<Step>& steps)
{
    SeatView view;
    view.seat = seat;
    for (std::size_t slot = 0; slot < view.hand.size(); ++slot)
        view.hand.at(slot) = HandSlot{Named(dealt.at(slot)), true};
    view.cardsLeft.fill(HandSize);
    for (const Step& step : steps) {
        TurnSeen turn{step.player, std::nullopt, step.end, view.leftTail, view.rightTail};
        if (std::string(step.card) != "--") {
            const Card card = Named(step.card);
            turn.card = card;
            --view.cardsLeft.at(IndexOf(step.player));
            for (HandSlot& held : view.hand)
                held.InHand = held.InHand && !(step.player == seat && held == card);
            if (view.leftTail == EmptyChain) {
                view.leftTail = card.Left;
                view.rightTail = card.Right;
            } else {
                std::uint8_t& tail = step.end == End::Left ? view.leftTail : view.rightTail;
                tail = card.Left == tail ? card.Right : card.Left;
            }
        }
        view.turns.push_back(turn);
    }
    return view;
}

// Game A, Computer1 leads; Computer3 holds 05 11 13 14 16 33 66.
const std::vector<const char*> HandA{"05", "11", "13", "14", "16", "33", "66"};
const std::vector<Step> GameA{
    {C1, "02", L}, {C2, "25", R}, {C3, "05", R}, {H, "01", R},  {C1, "04", L}, {C2, "12", R}, {C3, "14", L},
    {H, "23", R},  {C1, "15", L}, {C2, "35", L}, {C3, "33", L}, {H, "34", L},  {C1, "24", L}, {C2, "26", L},
    {C3, "66", L}, {H, "56", L},  {C1, "--"},    {C2, "45", L}, {C3, "13", R}, {H, "--"},     {C1, "44", L},
    {C2, "--"},
};
// Game B, the human leads; Computer3 holds 00 01 13 24 25 45 46.
const std::vector<const char*> HandB{"00", "01", "13", "24", "25", "45", "46"};
const std::vector<Step> GameB{
    {H, "03", L},  {C1, "05", L}, {C2, "23", R}, {C3, "25", R}, {H, "56", L},  {C1, "16", L}, {C2, "12", L},
    {C3, "24", L}, {H, "35", R},  {C1, "36", R}, {C2, "06", R}, {C3, "45", L}, {H, "02", R},  {C1, "26", R},
    {C2, "15", L}, {C3, "46", R}, {H, "44", R},  {C1, "11", L}, {C2, "14", L}, {C3, "--"},    {H, "--"},
    {C1, "34", L}, {C2, "04", R}, {C3, "13", L}, {H, "--"},     {C1, "--"},    {C2, "--"},
};

std::vector<Step> Upto(const std::vector<Step>& game, std::size_t turns, std::vector<Step> more = {})
{
    std::vector<Step> steps(game.begin(), game.begin() + static_cast<std::ptrdiff_t>(turns));
    steps.insert(steps.end(), more.begin(), more.end());
    return steps;
}

struct PositionCase {
    const char* name;
    SeatView view;
    // Every move that is right here.
    std::vector<Move> right;
};

std::vector<PositionCase> Positions()
{
    return {
        // Tails 4 and 2: of 11 13 14 16 33 66 only 1-4 fits, on the left.
        {"forced", Seen(C3, HandA, Upto(GameA, 6)), {{Named("14"), L}}},
        // Tails 1 and 0, and the other three passed on both: they can only pass until a tail
        // changes. 0-0 on the right keeps 1 and 0 open, 0-1 on the left makes 0 and 0: either
        // way 0-1 or 0-0 goes next and wins. 0-1 on the right makes 1 and 1, which the 0-0 left
        // cannot follow: blocked with the 0-0 alone, 25 points.
        {"winning", Seen(C3, HandB, GameB), {{Named("00"), R}, {Named("01"), L}}},
        // Tails 4 and 1; the human, next, and Computer2 passed on 4 and 1. 1-1 on the right
        // leaves 4 and 1: the human must pass, Computer1's only cards that could fit, 2-2 and
        // 4-6, give at most 6 on the left, Computer2 (0-0, 5-5) passes on 6 and 1, and the 1-6
        // wins on either tail. 1-6 on the right opens 6 to the human, and the 1-1 waits for a 1.
        {"blocking", Seen(C3, HandA, GameA), {{Named("11"), R}}},
        // The 0-0 alone, both tails 0.
        {"last card", Seen(C3, HandB, Upto(GameB, GameB.size(), {{C3, "01", L}, {H, "--"}, {C1, "--"}, {C2, "--"}})),
         {{Named("00"), L}, {Named("00"), R}}},
    };
}

class FixedDice final : public Dice {
public:
    int Roll(int sides) override { return sides / 3 + 1; }
};

TEST(PlayersTest, GoodAndExpertFindTheRightMoveOfEachPosition)
{
    for (const ComputerLevel level : {ComputerLevel::Good, ComputerLevel::Expert}) {
        for (const PositionCase& position : Positions()) {
            FixedDice dice;
            const std::optional<Move> move = MakePlayer(level)->ChooseMove(position.view, dice);
            ASSERT_TRUE(move) << NameOf(level) << ", " << position.name;
            EXPECT_THAT(position.right, ::testing::Contains(*move)) << NameOf(level) << ", " << position.name;
        }
    }
}

CardSet Cards(const std::vector<const char*>& names)
{
    CardSet cards = 0;
    for (const char* name : names)
        cards |= SetOf(Named(name));
    return cards;
}

// Computer2 laid 2-5 on tails 0 and 2 (the lead tells nothing). A deal in which 2-5 was its only
// card with a 0 or a 2 explains that better, three to one, than one in which it also held 0-0 and
// 2-2.
TEST(PlayersTest, ADealInWhichAPlayWasForcedIsTheLikelierOne)
{
    const SeatKnowledge known(Seen(C3, HandA, Upto(GameA, 2)));
    const CardSet mine = Cards(HandA);
    const std::array<CardSet, PlayerCount> forced{Cards({"00", "01", "03", "04", "06", "12", "15"}),
                                                  Cards({"22", "23", "24", "26", "55", "56"}),
                                                  Cards({"34", "35", "36", "44", "45", "46"}), mine};
    const std::array<CardSet, PlayerCount> chosen{Cards({"34", "01", "03", "04", "06", "12", "15"}),
                                                  Cards({"35", "23", "24", "26", "55", "56"}),
                                                  Cards({"00", "22", "36", "44", "45", "46"}), mine};
    EXPECT_DOUBLE_EQ(known.Likelihood(forced), 1.0);
    EXPECT_DOUBLE_EQ(known.Likelihood(chosen), 1.0 / 3);
}

// The same game twice, dealt alike but for two cards the seat never sees: Computer2's 3-3 and
// Computer3's 5-5 change places. The others' moves are scripted alike; the seat must move alike.
class FairnessTest : public ModelTest, public ::testing::WithParamInterface<ComputerLevel> {
protected:
    std::vector<SeatView> Play(const HandNames& hands)
    {
        SeededRandom fresh{7};
        random = fresh;
        ScriptedPlayer second({Move{Named("23"), L}, std::nullopt, std::nullopt});
        ScriptedPlayer third({std::nullopt, Move{Named("46"), R}, std::nullopt});
        const auto seat = MakePlayer(GetParam());
        ScriptedPlayer watcher;
        model.SeatPlayer(Player::Computer1, seat.get());
        model.SeatPlayer(Player::Computer2, &second);
        model.SeatPlayer(Player::Computer3, &third);
        StartWith(hands);
        for (const char* human : {"01", "02", "03"}) {
            model.HumanPlays(Named(human));
            for (int computer = 0; computer < 3 && model.State().GameOn; ++computer) {
                if (model.State().Turn == Player::Computer1)
                    watcher.seen.push_back(model.ViewOf(Player::Computer1));
                model.MoveOnTurn();
            }
        }
        played.push_back(model.Turns());
        return watcher.seen;
    }

    std::vector<std::vector<TurnSeen>> played;
};

TEST_P(FairnessTest, TwoDealsAlikeInWhatTheSeatSawGiveItTheSameMoves)
{
    HandNames swapped = StandardHands;
    swapped.at(2).at(4) = "55";
    swapped.at(3).at(4) = "33";
    const std::vector<SeatView> first = Play(StandardHands);
    Play(swapped);
    ASSERT_EQ(played.at(0).size(), played.at(1).size());
    for (std::size_t turn = 0; turn < played.at(0).size(); ++turn) {
        EXPECT_EQ(played.at(0).at(turn).player, played.at(1).at(turn).player) << "turn " << turn;
        EXPECT_EQ(played.at(0).at(turn).card, played.at(1).at(turn).card) << "turn " << turn;
        EXPECT_EQ(played.at(0).at(turn).end, played.at(1).at(turn).end) << "turn " << turn;
    }
    EXPECT_GE(first.size(), 2U);
}

INSTANTIATE_TEST_SUITE_P(Levels, FairnessTest, ::testing::Values(ComputerLevel::Good, ComputerLevel::Expert),
                         [](const auto& info) { return std::string(NameOf(info.param)); });

// Only the Expert rolls the table's dice for a card that follows: a level chosen during a game
// plays from the next deal on.
TEST_F(ModelTest, ALevelChosenDuringAGamePlaysFromTheNextDeal)
{
    ComputerSeats seats(model, ComputerLevel::Standard);
    const auto rollsOfComputer1 = [this] {
        Start(Now().Tails(1, 2).Turn(Player::Computer1));  // 1-1, 1-2 and 2-2 fit
        const long long before = random.randomizeCalls;
        model.MoveOnTurn();
        return random.randomizeCalls - before;
    };
    StartWith(StandardHands);
    seats.Choose(ComputerLevel::Expert);
    EXPECT_EQ(rollsOfComputer1(), 0);
    StartWith(StandardHands);
    EXPECT_EQ(rollsOfComputer1(), 2);
}

}  // namespace
}  // namespace tessarin::testing
