// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameState.h"
#include "Module1.h"
#include "SeatView.h"

#include <QString>

#include <vector>

namespace tessarin {

// The state of the game in a sentence, as the player asks for it by a key: read from the game
// alone, so that a line missed while the screen reader spoke something else can be heard again.
class StatusReport {
public:
    // The open values, or the empty chain and who leads.
    static QString Tails(const GameState& state);
    // The cards left in each hand.
    static QString Hands(const GameState& state);
    // The turns since the human's last move, in order: since the deal before the human's first.
    static QString Recent(const std::vector<TurnSeen>& turns);
    static QString WholeGame(const std::vector<TurnSeen>& turns);
    // The game, whose turn it is or that it is over, and the match's points so far.
    static QString Game(const GameState& state, const Module1& match);
};

}  // namespace tessarin
