// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Card.h"
#include "Player.h"
#include "SeatView.h"

#include <optional>

namespace tessarin {

// A card and the end it goes to.
struct Move {
    Card card;
    End end = End::Left;

    friend constexpr bool operator==(const Move&, const Move&) = default;
};

// A fair draw the table makes for a player: 1..sides. The player rolls it; it cannot read the
// table's generator behind it.
class Dice {
public:
    virtual ~Dice() = default;
    virtual int Roll(int sides) = 0;
};

// A seat's player, asked for its move when the seat is on turn. It is given what the seat has
// seen and nothing else, so it cannot look at another hand.
class TablePlayer {
public:
    virtual ~TablePlayer() = default;
    // Nothing passes. A move the rules do not allow counts as a pass.
    virtual std::optional<Move> ChooseMove(const SeatView& view, Dice& dice) = 0;
};

}  // namespace tessarin
