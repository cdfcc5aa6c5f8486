// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameState.h"

#include <optional>

namespace tessarin {

// Where a card can go on the chain as it stands.
enum class Fit {
    Leads,      // the chain is empty: the card starts it
    LeftTail,
    RightTail,
    BothTails,  // the card is the pair of the two tails, crosswise: the end is a choice
    NoTail,
};

// Against the two tails open; EmptyChain on the left while the chain is empty.
Fit FitOf(std::uint8_t leftTail, std::uint8_t rightTail, Card card);
Fit FitOf(const GameState& state, Card card);

// The end a card goes to when nobody is asked: a crosswise card goes right. Nothing for a card
// that fits no tail.
std::optional<End> EndWithoutAsking(Fit fit);

// Whether the card may go to that end: a tail of that end is one of its values; the first card of
// a game goes to the left end.
bool FitsEnd(std::uint8_t leftTail, std::uint8_t rightTail, Card card, End end);

// Whether the player holds a card that fits.
bool CanPlay(const GameState& state, Player player);

}  // namespace tessarin
