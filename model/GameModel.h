// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEvents.h"
#include "GameState.h"
#include "Rules.h"

#include <optional>
#include <vector>

namespace tessarin {

class Random;
struct Module1;

// The rules of the table: the deal, where a card fits, the turn, playing and passing, the block,
// the computers' choice and the score. Each change is told to the listeners as an event; the
// model knows nothing of who listens or how it is shown.
class GameModel {
public:
    GameModel(Module1& module, Random& random);
    GameModel(const GameModel&) = delete;
    GameModel& operator=(const GameModel&) = delete;

    // Listeners hear events in the order they subscribed.
    void Subscribe(GameListener& listener);
    void Unsubscribe(GameListener& listener);

    // A match begins at game 1.
    void StartMatch();
    // Shuffles and deals the set, sets who leads and opens the game.
    void NewGame();
    // The shuffle and deal alone: each of the 28 cards in one slot, in hand.
    void InitCards();

    Fit FitOf(Card card) const { return tessarin::FitOf(state_, card); }
    bool OwnsCard(Player player, Card card) const;
    void TakeCard(Player player, Card card);
    bool HasCardsLeft(Player player) const;
    bool NoOneCanMove() const;

    // Puts the player's card at the end: the end's values, the chain, the hand; the player could
    // move.
    void Play(Player player, Card card, End end);
    // The slot a computer leads with, drawn at random: the slots are all in hand then.
    int DrawLeadSlot();
    void CouldNotMove(Player player);
    void Pass();
    void SetTurn(Player player);
    // The next player in the order of play.
    void HandOnTurn();
    // The game stops; the winner, if any, leads the next one as the caller set Turn.
    void EndGame(std::optional<Player> winner);
    // Scores the ended game into the match and advances the game number; after a block the
    // lowest total leads the next game.
    void RecordGame(std::optional<Player> winner);

    GameState& State() { return state_; }
    const GameState& State() const { return state_; }
    const Module1& Scores() const { return module_; }

private:
    void Tell(const GameEvent& event);
    void JoinEnd(End end, Card card);

    Module1& module_;
    Random& random_;
    GameState state_;
    std::vector<GameListener*> listeners_;
};

}  // namespace tessarin
