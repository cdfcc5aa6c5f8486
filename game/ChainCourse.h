// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CardEntry.h"
#include "Player.h"

namespace tessarin {

// The course of a chain end: running leftward or rightward, or turning at an edge with a
// standing card (upward for the left end, downward for the right end).
enum class Direction { RunningLeftward = 0, RunningRightward = 1, ClimbingUp = 2, DescendingDown = 3 };

// Where a chain end lies on the field: its end card as drawn, how it lies, where the chain goes
// and the side of the next 10-pixel zig-zag.
struct EndCourse {
    Card Drawn{};
    Orientation Lie = Orientation::Lying;
    Direction Heading = Direction::RunningLeftward;
    bool Stagger = false;
};

struct ChainStep {
    float X;
    float Y;
    Orientation Lie;
    Direction Heading;
};

// Where the next card of an end goes after the end card lying at (x, y) with the end's course, on
// a field `scaleWidth` wide: the chain runs in 75-pixel steps with a 10-pixel zig-zag; the left
// end climbs at the field's edges, the right end descends.
ChainStep NextStep(End end, const EndCourse& course, float x, float y, float scaleWidth);

// A card's matched half faces the card it joins, so its open value is drawn first (left or top)
// exactly when it travels leftward or upward.
constexpr bool OpenValueFirst(Direction direction)
{
    return direction == Direction::RunningLeftward || direction == Direction::ClimbingUp;
}

}  // namespace tessarin
