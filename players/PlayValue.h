// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardSet.h"

#include <cstdint>

namespace tessarin {

// What a seat weighs a card by: its own hand, the cards that may still be in the other hands,
// the open tails and the fewest cards any other player holds.
struct PlaySight {
    CardSet mine;
    CardSet others;
    std::uint8_t leftTail;
    std::uint8_t rightTail;
    int fewestOthers;
};

// How good laying the card at the end looks, the higher the better; the last card beats all.
// A linear rule of thumb whose weights were fitted to the expected points of the Expert's
// search over thousands of its positions, then tuned in the arena.
double PlayValue(const PlaySight& sight, int card, End end);

}  // namespace tessarin
