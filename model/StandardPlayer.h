// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TablePlayer.h"

namespace tessarin {

// The rule the game was built with: a card of the hand drawn at random leads; after that the
// first card in slot order that fits, at the end it goes to unasked (the right end for a card
// that fits both tails crosswise); else a pass.
class StandardPlayer final : public TablePlayer {
public:
    std::optional<Move> ChooseMove(const SeatView& view, Dice& dice) override;
};

}  // namespace tessarin
