// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace tessarin {

// Directions of a chain end: running leftward or rightward, or turning at an edge with a
// standing card (upward for the left end, downward for the right end).
inline constexpr std::int32_t RunningLeftward = 0;
inline constexpr std::int32_t RunningRightward = 1;
inline constexpr std::int32_t ClimbingUp = 2;
inline constexpr std::int32_t DescendingDown = 3;

struct ChainStep {
    float X;
    float Y;
    std::int32_t Orientation;
    std::int32_t Direction;
};

// Where the next card of an end (LeftEnd or RightEnd) goes after the end card lying at (x, y)
// with the given orientation, direction and stagger, on a field `scaleWidth` wide: the chain runs
// in 75-pixel steps with a 10-pixel zig-zag; the left end climbs at the field's edges, the right
// end descends.
ChainStep NextStep(std::int32_t end, std::int32_t orientation, std::int32_t direction, bool stagger, float x, float y,
                   float scaleWidth);

// A card's matched half faces the card it joins, so its open value is drawn first (left or top)
// exactly when it travels leftward or upward.
constexpr bool OpenValueFirst(std::int32_t direction)
{
    return direction == RunningLeftward || direction == ClimbingUp;
}

}  // namespace tessarin
