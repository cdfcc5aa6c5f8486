// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Card.h"
#include "Module1.h"
#include "Player.h"

#include <array>
#include <cstdint>
#include <optional>
#include <variant>

namespace tessarin {

// What happens at the table, told to every listener of the game model as it happens.

// The 28 cards lie in the four hands; `leader` is to move first.
struct Dealt {
    int game;
    Player leader;
};

// `card` as its owner held it; `inChain` the same card as it reads along the chain from the left
// end to the right end. The first card of a game goes to the left end.
struct CardPlayed {
    Player player;
    Card card;
    End end;
    Card inChain;
};

// A player's try to move failed: a computer passed, or the human's card fits no tail.
struct CouldNotMove {
    Player player;
};

// The human pressed "Pass".
struct Passed {
    Player player;
};

struct TurnChanged {
    Player player;
};

struct TailsChanged {
    std::uint8_t left;
    std::uint8_t right;
};

// The game is over, before anything of its end happens: a player laid their last card, or nobody
// can move (nothing for the winner).
struct GameDecided {
    std::optional<Player> winner;
};

// The game has stopped. Nothing for a blocked game.
struct GameEnded {
    std::optional<Player> winner;
};

// Each player's result in the recorded game, in the order of play.
struct GameRecorded {
    int game;
    GameResults results;
};

using GameEvent = std::variant<Dealt, CardPlayed, CouldNotMove, Passed, TurnChanged, TailsChanged, GameDecided,
                               GameEnded, GameRecorded>;

class GameListener {
public:
    virtual ~GameListener() = default;
    virtual void Heard(const GameEvent& event) = 0;
};

}  // namespace tessarin
