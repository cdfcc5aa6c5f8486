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

Fit FitOf(const GameState& state, Card card);

// The end a card goes to when nobody is asked: a crosswise card goes right. Nothing for a card
// that fits no tail.
std::optional<End> EndWithoutAsking(Fit fit);

// The lowest slot of the player's hand whose card is in hand and fits, or 0 for none: the card a
// computer plays.
int FirstFittingSlot(const GameState& state, Player player);

// Whether the player holds a card that fits.
bool CanPlay(const GameState& state, Player player);

}  // namespace tessarin
