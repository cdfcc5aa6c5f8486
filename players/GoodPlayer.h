// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SeatKnowledge.h"
#include "TablePlayer.h"

#include <vector>

namespace tessarin {

// A quick rule of thumb over the moves the hand allows (PlayValue): heavy cards and doubles go
// early, the more so as hands shrink; a tail the hand can follow is kept open, the more values
// held the better, and a value nobody else can hold any more is left open for itself. Needs no
// dice.
class GoodPlayer final : public TablePlayer {
public:
    std::optional<Move> ChooseMove(const SeatView& view, Dice& dice) override;

    // The best of the moves, which must not be empty; the first of equals.
    static Move Best(const SeatKnowledge& known, const std::vector<Move>& moves);
};

}  // namespace tessarin
