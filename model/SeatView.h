// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Card.h"
#include "GameState.h"
#include "Player.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace tessarin {

// One turn of a game as everybody at the table saw it: a card laid at an end, or a pass, with
// the two tails that were open when the turn began.
struct TurnSeen {
    Player player = Player::Human;
    // As its owner held it, smaller value first; nothing for a pass.
    std::optional<Card> card;
    // Where the card went; the first card of a game goes to the left end.
    End end = End::Left;
    // EmptyChain on the left while the chain was empty.
    std::uint8_t leftTail = EmptyChain;
    std::uint8_t rightTail = 0;
};

// What one seat knows at its turn, and nothing more: its own hand, every turn of the game since
// the deal in order, and how many cards each player holds.
struct SeatView {
    Player seat = Player::Human;
    // Its slots in order; a card it has played is no longer InHand.
    std::array<HandSlot, HandSize> hand{};
    std::vector<TurnSeen> turns;
    // By player, in the order of play.
    std::array<int, Players.size()> cardsLeft{};
    // Open now; EmptyChain on the left while the chain is empty.
    std::uint8_t leftTail = EmptyChain;
    std::uint8_t rightTail = 0;
};

}  // namespace tessarin
