// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ChainLayout.h"
#include "FieldShot.h"

#include <optional>

namespace tessarin::testing {

// Follows the chain on screenshots as a player would: counts the cards at each end as they
// appear in their places and reads the open values off the last card of each end.
class ChainReader {
public:
    explicit ChainReader(QSizeF field) : layout_(field) {}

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

private:
    ChainLayout layout_;
    bool started_ = false;
    int left_ = 0;
    int right_ = 0;
};

}  // namespace tessarin::testing
