// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Card.h"
#include "Player.h"

#include <array>
#include <cstdint>
#include <deque>

namespace tessarin {

inline constexpr int HandSize = 7;
inline constexpr std::uint8_t EmptyChain = 255;

// One card of a hand, smaller value first.
struct HandSlot : Card {
    bool InHand = false;
};

// The state of the game in progress. Slots count from 1, as the rules do.
struct GameState {
    Player Turn = Player::Human;
    // The two values of each end card in the order they read along the chain.
    std::uint8_t LeftTail = EmptyChain;
    std::uint8_t LeftInner = 0;
    std::uint8_t RightInner = 0;
    std::uint8_t RightTail = 0;
    std::array<std::array<HandSlot, HandSize>, Players.size()> Hands{};
    bool GameOn = false;
    std::array<bool, Players.size()> CanMoveFlags{};
    // The cards of the chain from its left end to its right end, each in reading order.
    std::deque<Card> Chain;

    HandSlot& Hand(Player player, int slot) { return Hands.at(Index(player)).at(slot - 1); }
    const HandSlot& Hand(Player player, int slot) const { return Hands.at(Index(player)).at(slot - 1); }
    bool& CanMove(Player player) { return CanMoveFlags.at(Index(player)); }
    bool CanMove(Player player) const { return CanMoveFlags.at(Index(player)); }
    bool ChainEmpty() const { return LeftTail == EmptyChain; }

private:
    static std::size_t Index(Player player) { return static_cast<std::size_t>(Seat(player) - 1); }
};

}  // namespace tessarin
