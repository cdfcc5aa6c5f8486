// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEvents.h"
#include "GameState.h"
#include "Rules.h"
#include "SeatView.h"
#include "StandardPlayer.h"
#include "TablePlayer.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace tessarin {

class Random;
struct Module1;

// The game: the deal, the turn cycle, every move checked by the rules and played, the win, the
// block, who leads next and the record of each game into the match. A seat is played by a
// TablePlayer asked for its move, or, left empty, by moves given from outside (the human at the
// window). Each change is told to the listeners as an event; the model knows nothing of who
// listens or how it is shown.
class GameModel {
public:
    GameModel(Module1& match, Random& random);
    ~GameModel();
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    // Listeners hear events in the order they subscribed.
    void Subscribe(GameListener& listener);
    void Unsubscribe(GameListener& listener);

    // The seat's player from its next move on; nullptr leaves the seat to moves given from
    // outside. The computers' seats start with the built-in rule, the human's empty.
    void SeatPlayer(Player seat, TablePlayer* player);

    // A match begins at game 1.
    void StartMatch();
    // Shuffles and deals the set and opens the game: the human leads a match's first game, else
    // whoever the last game made leader.
    void NewGame();
    // The same, led by the given player (a tournament's rotation).
    void NewGame(Player leader);
    // Takes up a game at a position set up elsewhere; nothing is told.
    void StartFrom(const GameState& position);

    // The seated player on turn makes one move: the turn goes on, or the game ends. A move the
    // rules do not allow is a pass. Nothing on an empty seat's turn or once the game is over.
    void MoveOnTurn();

    // The human's card, from the window. Refused unless the game runs, it is the human's turn and
    // the card is in their hand. `end` is the human's answer for a card that fits both tails
    // crosswise; any other card goes where it fits. A card that fits no tail is a failed try: the
    // turn stays, and the game is blocked when nobody is left with a move.
    enum class Outcome { Refused, NoFit, Placed };
    Outcome HumanPlays(Card card, std::optional<End> end = std::nullopt);
    // "Pass": the turn goes to Computer1, whoever's turn it was, while the game runs.
    void HumanPasses();

    const GameState& State() const { return state_; }
    const Module1& Match() const { return match_; }
    Fit FitOf(Card card) const { return tessarin::FitOf(state_, card); }
    bool OwnsCard(Player player, Card card) const;
    // Every turn of the game so far, as the whole table saw it.
    const std::vector<TurnSeen>& Turns() const { return turns_; }
    // What the seat has seen, and nothing more.
    SeatView ViewOf(Player seat) const;

private:
    class TableDice;

    void Tell(const GameEvent& event);
    void InitCards();
    void Open(Player leader);
    void Place(Player player, Card card, End end);
    void JoinEnd(End end, Card card);
    void TakeCard(Player player, Card card);
    void PassTurn(Player player);
    bool NoOneCanMove() const;
    void SetTurn(Player player);
    void HandOnTurn();
    // The winner leads the next game; after a block the lowest total does.
    void Won(Player winner);
    void Blocked();
    void EndGame(std::optional<Player> winner);
    void RecordGame(std::optional<Player> winner);

    Module1& match_;
    Random& random_;
    std::unique_ptr<TableDice> dice_;
    GameState state_;
    std::vector<TurnSeen> turns_;
    StandardPlayer standard_;
    std::array<TablePlayer*, PlayerCount> seated_{};
    std::vector<GameListener*> listeners_;
};

}  // namespace tessarin
