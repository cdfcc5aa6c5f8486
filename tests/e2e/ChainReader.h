// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FieldShot.h"

#include <optional>

namespace tessarin::testing {

// Follows the chain on screenshots as a player would: counts the cards at each end as they
// appear in their worked-out places on the 869 x 501 field and reads the open values off the
// last card of each end.
class ChainReader {
public:
    // Takes in the cards that appeared since the last look.
    void Look(const FieldShot& shot);
    // A new game: the chain starts again.
    void Forget()
    {
        started_ = false;
        left_ = 0;
        right_ = 0;
    }

    bool Started() const { return started_; }
    int LeftCount() const { return left_; }
    int RightCount() const { return right_; }
    // The open values, left and right; nothing while the chain is empty or hidden.
    std::optional<Pips> Tails(const FieldShot& shot) const;
    // One half of the n-th card joined at an end, counting from 1: its open half, away from the
    // card it joined, or its matched half beside that card, which no later card covers.
    std::optional<int> HalfOf(const FieldShot& shot, bool leftEnd, int n, bool open) const;

private:
    bool started_ = false;
    int left_ = 0;
    int right_ = 0;
};

}  // namespace tessarin::testing
