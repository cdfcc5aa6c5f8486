// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameModel.h"

#include "Module1.h"
#include "Random.h"

#include <algorithm>
#include <cmath>

namespace tessarin {

GameModel::GameModel(Module1& module, Random& random) : module_(module), random_(random) {}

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

void GameModel::StartMatch()
{
    module_.GameNo = 1;
}

void GameModel::NewGame()
{
    InitCards();
    state_.Chain.clear();
    const Player before = state_.Turn;
    if (module_.GameNo == 1)
        state_.Turn = Player::Human;
    // After the tenth game a new match begins, led by whoever the last game made leader.
    if (module_.GameNo > GamesPerMatch)
        module_.GameNo = 1;
    state_.LeftTail = EmptyChain;
    state_.GameOn = true;
    state_.CanMoveFlags.fill(true);
    Tell(Dealt{module_.GameNo, state_.Turn});
    if (state_.Turn != before)
        Tell(TurnChanged{state_.Turn});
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

void GameModel::TakeCard(Player player, Card card)
{
    for (int slot = 1; slot <= HandSize; ++slot) {
        HandSlot& held = state_.Hand(player, slot);
        if (held == card)
            held.InHand = false;
    }
}

bool GameModel::HasCardsLeft(Player player) const
{
    for (int slot = 1; slot <= HandSize; ++slot) {
        if (state_.Hand(player, slot).InHand)
            return true;
    }
    return false;
}

bool GameModel::NoOneCanMove() const
{
    return std::none_of(state_.CanMoveFlags.begin(), state_.CanMoveFlags.end(), [](bool canMove) { return canMove; });
}

void GameModel::Play(Player player, Card card, End end)
{
    GameState& s = state_;
    if (end == End::Left && s.ChainEmpty()) {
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

int GameModel::DrawLeadSlot()
{
    random_.Randomize();
    return static_cast<int>(std::floor(random_.Rnd() * HandSize)) + 1;
}

void GameModel::CouldNotMove(Player player)
{
    state_.CanMove(player) = false;
    Tell(tessarin::CouldNotMove{player});
}

void GameModel::Pass()
{
    state_.CanMove(Player::Human) = false;
    Tell(Passed{Player::Human});
    SetTurn(Player::Computer1);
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

void GameModel::EndGame(std::optional<Player> winner)
{
    state_.GameOn = false;
    Tell(GameEnded{winner});
}

void GameModel::RecordGame(std::optional<Player> winner)
{
    const int game = module_.GameNo;
    GameRecorded recorded{game, {}};
    for (const Player player : Players) {
        int total = 0;
        for (int slot = 1; slot <= HandSize; ++slot) {
            const HandSlot& card = state_.Hand(player, slot);
            if (card.InHand)
                total += card.Left + card.Right;
        }
        // Only a win scores 0: a hand of the 0-0 alone counts 25.
        const auto score = static_cast<std::uint8_t>(player == winner ? 0 : total == 0 ? 25 : total);
        module_.Score(Seat(player), game) = score;
        recorded.results.at(static_cast<std::size_t>(Seat(player) - 1)) = score;
    }
    if (!winner) {
        // The lowest total leads; on a tie the player first in the order of play.
        Player leader = Player::Human;
        int best = 100;
        for (const Player player : Players) {
            if (module_.Score(Seat(player), game) < best) {
                best = module_.Score(Seat(player), game);
                leader = player;
            }
        }
        SetTurn(leader);
    }
    ++module_.GameNo;
    Tell(recorded);
}

}  // namespace tessarin
