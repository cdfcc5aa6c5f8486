// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TablePlayer.h"

namespace tessarin {

// Searches sampled deals: it draws the other hands many times so that they agree with what the
// seat has seen (the cards laid, the hands' sizes, the values each player passed on), plays each
// of its moves out on every drawn deal, and takes the move with the best average result. The
// dice seed the search, so the same view and the same dice give the same move.
class ExpertPlayer final : public TablePlayer {
public:
    std::optional<Move> ChooseMove(const SeatView& view, Dice& dice) override;
};

}  // namespace tessarin
