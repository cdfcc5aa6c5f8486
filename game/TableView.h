// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Card.h"
#include "CardEntry.h"
#include "GameState.h"
#include "Module1.h"

#include <optional>
#include <vector>

namespace tessarin {

// A card where the field shows it.
struct CardOnField {
    // Its values as drawn, the top or left one first.
    Card Drawn;
    bool FaceUp = true;
    Orientation Lie = Orientation::Lying;
    // Its rectangle in field pixels.
    float X1 = 0;
    float Y1 = 0;
    float X2 = 0;
    float Y2 = 0;
};

// The table as its readers see it (the focus ring, the accessible field, the tests): the game,
// the cards where they lie and the keyboard's card. Read only.
class TableView {
public:
    virtual ~TableView() = default;
    // Counts the times the table told the window it changed; a reader that keeps what it read
    // reads again when this moves on.
    virtual unsigned Revision() const = 0;
    // Nothing lies on the field before the first deal.
    virtual bool Dealt() const = 0;
    virtual const GameState& State() const = 0;
    virtual const Module1& Match() const = 0;
    // Every card on the field, in the order drawn.
    virtual std::vector<CardOnField> Field() const = 0;
    // The card, drawn either way round; nothing when it is not on the field.
    virtual std::optional<CardOnField> OnField(Card card) const = 0;
    // The human's slot that has the keyboard focus: a card still in hand, 0 while the hand is empty.
    virtual int FocusedSlot() const = 0;
};

}  // namespace tessarin
