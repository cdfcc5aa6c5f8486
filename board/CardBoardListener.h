// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Card.h"

#include <cstdint>

namespace tessarin {

// The board's events, raised synchronously from its mouse handling with the values of the card
// under the pointer, in the order the card was drawn.
class CardBoardListener {
public:
    virtual ~CardBoardListener() = default;
    virtual void Click(Card card) = 0;
    virtual void MouseMove(std::int16_t Button, std::int16_t Shift, Card card) = 0;
    virtual void MouseUp(std::int16_t Button, std::int16_t Shift, Card card) = 0;
    virtual void MouseDown(std::int16_t Button, std::int16_t Shift, Card card) = 0;
};

}  // namespace tessarin
