// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Card.h"
#include "Player.h"

#include <cstdint>
#include <string>

namespace tessarin {

// What a message box of the game tells; the window words it.
struct Message {
    enum class Kind { UnableToMove, HumanWon, ComputerWon, NoOneCanMove, CardValues };
    Kind kind;
    // The winner of ComputerWon.
    Player player = Player::Human;
    // The card of CardValues, as drawn.
    Card card{};
};

// The main window's controls as the game table sees them. The window makes every text.
class GameView {
public:
    virtual ~GameView() = default;
    // The status label: whose turn the last tick saw.
    virtual void ShowTurn(Player player) = 0;
    virtual void ShowTails(std::uint8_t left, std::uint8_t right) = 0;
    virtual void SetPassEnabled(bool enabled) = 0;
    virtual void SetTimerEnabled(bool enabled) = 0;
    // Creates the score window if needed and shows it modeless.
    virtual void ShowScore() = 0;
    // A modal message box with OK only.
    virtual void Tell(const Message& message) = 0;
    // The modal question of which end a crosswise card goes to; the answer as typed, empty when
    // cancelled.
    virtual std::string AskTail() = 0;
    // The table may have changed (cards, tails, the focused card) and is consistent: called when a
    // handler is done and before a box opens.
    virtual void TableChanged() {}
};

}  // namespace tessarin
