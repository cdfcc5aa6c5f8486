// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The turn cycle. A game opens with the deal and the leader on turn. On a seated player's turn
// MoveOnTurn asks it for a move from its seat's view and plays it; the human's moves come as
// HumanPlays and HumanPasses. A placed card hands the turn on unless it was the player's last,
// which wins; a pass hands the turn on unless every player's latest try failed, which blocks the
// game. A decided game is told first (the window shows its box then), then it ends and is
// recorded into the match.
#include "GameModel.h"

#include "Module1.h"
#include "Random.h"

#include <algorithm>
#include <cmath>

namespace tessarin {

class GameModel::TableDice final : public Dice {
public:
    explicit TableDice(Random& random) : random_(random) {}

    int Roll(int sides) override
    {
        random_.Randomize();
        return static_cast<int>(std::floor(random_.Rnd() * sides)) + 1;
    }

private:
    Random& random_;
};

GameModel::GameModel(Module1& match, Random& random)
    : match_(match), random_(random), dice_(std::make_unique<TableDice>(random))
{
    for (const Player computer : Computers)
        seated_.at(IndexOf(computer)) = &standard_;
}

GameModel::~GameModel() = default;

void GameModel::Subscribe(GameListener& listener)
{
    listeners_.push_back(&listener);
}

void GameModel::Unsubscribe(GameListener& listener)
{
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener), listeners_.end());
}

void GameModel::Tell(const GameEvent& event)
{
    // A listener may unsubscribe while it hears.
    const std::vector<GameListener*> listeners = listeners_;
    for (GameListener* listener : listeners) {
        if (std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
            listener->Heard(event);
    }
}

void GameModel::SeatPlayer(Player seat, TablePlayer* player)
{
    seated_.at(IndexOf(seat)) = player;
}

void GameModel::StartMatch()
{
    match_.GameNo = 1;
}

void GameModel::NewGame()
{
    Open(match_.GameNo == 1 ? Player::Human : state_.Turn);
}

void GameModel::NewGame(Player leader)
{
    Open(leader);
}

void GameModel::Open(Player leader)
{
    InitCards();
    state_.Chain.clear();
    turns_.clear();
    const Player before = state_.Turn;
    state_.Turn = leader;
    // After the tenth game a new match begins, led by whoever the last game made leader.
    if (match_.GameNo > GamesPerMatch)
        match_.GameNo = 1;
    state_.LeftTail = EmptyChain;
    state_.GameOn = true;
    state_.CanMoveFlags.fill(true);
    Tell(Dealt{match_.GameNo, state_.Turn});
    if (state_.Turn != before)
        Tell(TurnChanged{state_.Turn});
}

void GameModel::StartFrom(const GameState& position)
{
    state_ = position;
    turns_.clear();
}

void GameModel::InitCards()
{
    std::array<bool, CardsInSet> dealt{};
    for (int slot = 1; slot <= HandSize; ++slot) {
        for (const Player player : Players) {
            int drawn = 0;
            do {
                random_.Randomize();
                drawn = static_cast<int>(std::floor(random_.Rnd() * CardsInSet));
            } while (dealt.at(static_cast<std::size_t>(drawn)));
            dealt.at(static_cast<std::size_t>(drawn)) = true;
            state_.Hand(player, slot) = HandSlot{Card::OfSetIndex(drawn), true};
        }
    }
}

bool GameModel::OwnsCard(Player player, Card card) const
{
    bool owns = false;
    for (int slot = 1; slot <= HandSize; ++slot) {
        const HandSlot& held = state_.Hand(player, slot);
        if (held == card)
            owns = held.InHand;
    }
    return owns;
}

SeatView GameModel::ViewOf(Player seat) const
{
    SeatView view;
    view.seat = seat;
    view.hand = state_.Hands.at(IndexOf(seat));
    view.turns = turns_;
    for (const Player player : Players)
        view.cardsLeft.at(IndexOf(player)) = state_.CardsLeft(player);
    view.leftTail = state_.LeftTail;
    view.rightTail = state_.RightTail;
    return view;
}

void GameModel::MoveOnTurn()
{
    const Player player = state_.Turn;
    TablePlayer* seated = seated_.at(IndexOf(player));
    if (!state_.GameOn || seated == nullptr)
        return;
    const std::optional<Move> move = seated->ChooseMove(ViewOf(player), *dice_);
    const Card card = move ? move->card.SmallerFirst() : Card{};
    if (!move || !OwnsCard(player, card) || !FitsEnd(state_.LeftTail, state_.RightTail, card, move->end)) {
        PassTurn(player);
        return;
    }
    Place(player, card, move->end);
    if (state_.CardsLeft(player) > 0)
        HandOnTurn();
    else
        Won(player);
}

GameModel::Outcome GameModel::HumanPlays(Card card, std::optional<End> end)
{
    const Player human = Player::Human;
    if (!state_.GameOn || state_.Turn != human || !OwnsCard(human, card))
        return Outcome::Refused;
    const Fit fit = FitOf(card);
    if (fit != Fit::BothTails || !end)
        end = EndWithoutAsking(fit);
    if (!end) {
        state_.CanMove(human) = false;
        Tell(CouldNotMove{human});
        // A card that does not fit is no pass while another card of the hand would.
        if (NoOneCanMove() && !CanPlay(state_, human))
            Blocked();
        return Outcome::NoFit;
    }
    Place(human, card, *end);
    if (state_.CardsLeft(human) > 0)
        SetTurn(Player::Computer1);
    else
        Won(human);
    return Outcome::Placed;
}

void GameModel::HumanPasses()
{
    // Once the game has ended a pass would overwrite the next game's leader.
    if (!state_.GameOn)
        return;
    turns_.push_back({Player::Human, std::nullopt, End::Left, state_.LeftTail, state_.RightTail});
    state_.CanMove(Player::Human) = false;
    Tell(Passed{Player::Human});
    SetTurn(Player::Computer1);
}

void GameModel::PassTurn(Player player)
{
    turns_.push_back({player, std::nullopt, End::Left, state_.LeftTail, state_.RightTail});
    state_.CanMove(player) = false;
    Tell(CouldNotMove{player});
    if (NoOneCanMove())
        Blocked();
    else
        HandOnTurn();
}

// The card joins the chain at the end; the player could move.
void GameModel::Place(Player player, Card card, End end)
{
    GameState& s = state_;
    turns_.push_back({player, card, end, s.LeftTail, s.RightTail});
    if (s.ChainEmpty()) {
        s.LeftTail = card.Left;
        s.LeftInner = card.Right;
        s.RightInner = card.Left;
        s.RightTail = card.Right;
        s.Chain.assign({card});
    } else {
        JoinEnd(end, card);
    }
    TakeCard(player, card);
    s.CanMove(player) = true;
    Tell(CardPlayed{player, card, end, end == End::Left ? s.Chain.front() : s.Chain.back()});
    Tell(TailsChanged{s.LeftTail, s.RightTail});
}

// The matched half faces inward; the other one is the end's new tail.
void GameModel::JoinEnd(End end, Card card)
{
    GameState& s = state_;
    std::uint8_t& tail = end == End::Left ? s.LeftTail : s.RightTail;
    std::uint8_t& inner = end == End::Left ? s.LeftInner : s.RightInner;
    const bool matchedLeft = tail == card.Left;
    inner = matchedLeft ? card.Left : card.Right;
    tail = matchedLeft ? card.Right : card.Left;
    if (end == End::Left)
        s.Chain.push_front({tail, inner});
    else
        s.Chain.push_back({inner, tail});
}

void GameModel::TakeCard(Player player, Card card)
{
    for (int slot = 1; slot <= HandSize; ++slot) {
        HandSlot& held = state_.Hand(player, slot);
        if (held == card)
            held.InHand = false;
    }
}

bool GameModel::NoOneCanMove() const
{
    return std::none_of(state_.CanMoveFlags.begin(), state_.CanMoveFlags.end(), [](bool canMove) { return canMove; });
}

void GameModel::SetTurn(Player player)
{
    if (state_.Turn == player)
        return;
    state_.Turn = player;
    Tell(TurnChanged{player});
}

void GameModel::HandOnTurn()
{
    SetTurn(NextPlayer(state_.Turn));
}

void GameModel::Won(Player winner)
{
    Tell(GameDecided{winner});
    SetTurn(winner);
    EndGame(winner);
    RecordGame(winner);
}

void GameModel::Blocked()
{
    Tell(GameDecided{std::nullopt});
    EndGame(std::nullopt);
    RecordGame(std::nullopt);
}

void GameModel::EndGame(std::optional<Player> winner)
{
    state_.GameOn = false;
    Tell(GameEnded{winner});
}

void GameModel::RecordGame(std::optional<Player> winner)
{
    const int game = match_.GameNo;
    GameResults results{};
    for (const Player player : Players) {
        int total = 0;
        for (int slot = 1; slot <= HandSize; ++slot) {
            const HandSlot& card = state_.Hand(player, slot);
            if (card.InHand)
                total += card.Left + card.Right;
        }
        // Only a win scores 0: a hand of the 0-0 alone counts 25.
        const Result result{static_cast<std::uint8_t>(player == winner ? 0 : total == 0 ? 25 : total)};
        match_.Score(player, game) = result;
        results.at(IndexOf(player)) = result;
    }
    if (!winner) {
        // The lowest total leads; on a tie the player first in the order of play.
        const auto lowest = std::min_element(results.begin(), results.end(),
                                             [](Result a, Result b) { return a.Points < b.Points; });
        SetTurn(Players.at(static_cast<std::size_t>(lowest - results.begin())));
    }
    ++match_.GameNo;
    Tell(GameRecorded{game, results});
}

}  // namespace tessarin
