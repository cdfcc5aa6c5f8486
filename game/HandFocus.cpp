// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HandFocus.h"

namespace tessarin {
namespace {

// Reports whether the human's slot still holds its card. A played card keeps its slot with InHand
// cleared, so slots never close up and a slot number stays tied to the same place on screen.
bool Held(const GameState& state, int slot)
{
    return state.Hand(Player::Human, slot).InHand;
}

// The first held slot from `from` on in steps of `step` (1 or -1), or 0.
int Seek(const GameState& state, int from, int step)
{
    // The loop stops at either end of 1..HandSize, so a start just past an end (slot_ + 1 at 7,
    // slot_ - 1 at 1) returns 0 without reading the hand.
    for (int slot = from; slot >= 1 && slot <= HandSize; slot += step) {
        if (Held(state, slot))
            return slot;
    }
    return 0;
}

}  // namespace

void HandFocus::Reset(const GameState& state)
{
    // Gives the lowest held slot, or 0 for an empty hand.
    slot_ = Seek(state, 1, 1);
}

void HandFocus::Move(FocusMove move, const GameState& state)
{
    // Repairs a focus on a card that has left the hand before moving; with the hand empty the
    // focus stays 0 and nothing moves.
    Follow(state);
    if (slot_ == 0)
        return;
    switch (move) {
    case FocusMove::Previous:
        // Takes the nearest held slot below; with none, wraps to the highest. With 2, 5 and 7
        // held, Previous from 2 goes to 7.
        if (const int previous = Seek(state, slot_ - 1, -1); previous != 0)
            slot_ = previous;
        else
            slot_ = Seek(state, HandSize, -1);
        break;
    case FocusMove::Next:
        // With 2, 5 and 7 held, Next from 7 finds nothing above and wraps to 2.
        if (const int next = Seek(state, slot_ + 1, 1); next != 0)
            slot_ = next;
        else
            slot_ = Seek(state, 1, 1);
        break;
    case FocusMove::First:
        slot_ = Seek(state, 1, 1);
        break;
    case FocusMove::Last:
        slot_ = Seek(state, HandSize, -1);
        break;
    }
}

void HandFocus::Follow(const GameState& state)
{
    if (slot_ != 0 && Held(state, slot_))
        return;
    // With 2, 5 and 7 held, focus on 5 and 5 played, the focus goes to 7. With 7 played, nothing
    // lies to its right, so it goes to the last held slot, 5. A focus of 0 goes straight to the
    // last held slot.
    const int right = slot_ == 0 ? 0 : Seek(state, slot_ + 1, 1);
    slot_ = right != 0 ? right : Seek(state, HandSize, -1);
}

}  // namespace tessarin
