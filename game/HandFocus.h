// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameState.h"

namespace tessarin {

enum class FocusMove { Previous, Next, First, Last };

// Which of the human's cards has the keyboard focus: one still in hand, walked in slot order,
// which is the order the cards lie on screen, left to right.
class HandFocus {
public:
    // After a deal: the first card.
    void Reset(const GameState& state);
    // Previous and Next wrap around at the ends of the hand.
    void Move(FocusMove move, const GameState& state);
    // After a card left the hand: when it was the focused one, the focus goes to the next card to
    // its right, or else to the last card.
    void Follow(const GameState& state);

    // The focused slot, 1..7; 0 while the hand is empty.
    int Slot() const { return slot_; }

private:
    int slot_ = 0;
};

}  // namespace tessarin
