// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Card.h"
#include "Player.h"

#include <algorithm>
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
    std::array<std::array<HandSlot, HandSize>, PlayerCount> Hands{};
    bool GameOn = false;
    std::array<bool, PlayerCount> CanMoveFlags{};
    // The cards of the chain from its left end to its right end, each in reading order.
    std::deque<Card> Chain;

    HandSlot& Hand(Player player, int slot) { return Hands.at(IndexOf(player)).at(slot - 1); }
    const HandSlot& Hand(Player player, int slot) const { return Hands.at(IndexOf(player)).at(slot - 1); }
    bool& CanMove(Player player) { return CanMoveFlags.at(IndexOf(player)); }
    bool CanMove(Player player) const { return CanMoveFlags.at(IndexOf(player)); }
    bool ChainEmpty() const { return LeftTail == EmptyChain; }
    int CardsLeft(Player player) const
    {
        const auto& hand = Hands.at(IndexOf(player));
        return static_cast<int>(std::count_if(hand.begin(), hand.end(), [](const HandSlot& card) { return card.InHand; }));
    }
};

}  // namespace tessarin
