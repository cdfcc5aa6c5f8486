// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameState.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace tessarin::testing {

// A position of the game built by hand for the model to take up (GameModel::StartFrom): it starts
// from a state, usually the model's own after a deal, and changes what a test needs.
class Position {
public:
    explicit Position(const GameState& from) : state_(from) {}

    // The open values; the chain's cards stay as they were.
    Position& Tails(std::uint8_t left, std::uint8_t right)
    {
        state_.LeftTail = left;
        state_.RightTail = right;
        return *this;
    }
    Position& Turn(Player player)
    {
        state_.Turn = player;
        return *this;
    }
    // Only these slots of the player's hand stay in hand.
    Position& Keep(Player player, std::initializer_list<int> held)
    {
        for (int slot = 1; slot <= HandSize; ++slot)
            state_.Hand(player, slot).InHand = false;
        for (const int slot : held)
            state_.Hand(player, slot).InHand = true;
        return *this;
    }
    // The slot holds this card, in hand.
    Position& Holds(Player player, int slot, Card card)
    {
        state_.Hand(player, slot) = HandSlot{card, true};
        return *this;
    }
    // Whose latest try to move failed: those marked false.
    Position& CouldMove(std::array<bool, PlayerCount> flags)
    {
        state_.CanMoveFlags = flags;
        return *this;
    }

    const GameState& State() const { return state_; }

private:
    GameState state_;
};

}  // namespace tessarin::testing
