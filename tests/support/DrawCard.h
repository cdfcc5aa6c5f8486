// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "clsCard.h"

namespace tessarin::testing {

// Loads the board's registers and draws one card.
inline void DrawCard(clsCard& board, std::uint8_t left, std::uint8_t right, float x, float y,
                     std::int32_t orientation, bool faceUp = true)
{
    board.LeftValue(left);
    board.RightValue(right);
    board.PosX(x);
    board.PosY(y);
    board.Orientation(orientation);
    if (faceUp)
        board.ShowFace();
    else
        board.ShowBack();
}

}  // namespace tessarin::testing
