// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameState.h"

#include <cstdint>

namespace tessarin {

// Where a card can go on the chain as it stands.
enum class Fit {
    Leads,      // the chain is empty: the card starts it
    LeftTail,
    RightTail,
    BothTails,  // the card is the pair of the two tails, crosswise: the end is a choice
    NoTail,
};

Fit FitOf(const GameState& state, std::uint8_t left, std::uint8_t right);

// The lowest slot of the player's hand whose card is in hand and fits, or 0 for none: the card a
// computer plays.
int FirstFittingSlot(const GameState& state, std::int32_t player);

// Whether the player holds a card that fits.
bool CanPlay(const GameState& state, std::int32_t player);

}  // namespace tessarin
