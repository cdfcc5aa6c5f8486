// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ChainCourse.h"

#include "board/CardEntry.h"
#include "game/GameState.h"

namespace tessarin {
namespace {

constexpr float LeftEdge = 220;

// A lying card continues the run 75 pixels on, or 25 past a standing card it turned from.
float RunOn(float x, std::int32_t newDirection, std::int32_t oldOrientation)
{
    if (newDirection == RunningRightward)
        return x + (oldOrientation == Standing ? 25.0F : 75.0F);
    if (newDirection == RunningLeftward)
        return x - 75;
    return x;
}

ChainStep NextLeftStep(std::int32_t orientation, std::int32_t direction, bool stagger, float x, float y,
                       float scaleWidth)
{
    ChainStep step{x, y, orientation, direction};
    if (direction == RunningLeftward) {
        if (x < LeftEdge) {
            step.Orientation = Standing;
            step.Direction = ClimbingUp;
        }
    } else if (direction == RunningRightward) {
        if (x > scaleWidth - 250.0F) {
            step.Orientation = Standing;
            step.Direction = ClimbingUp;
        }
    } else if (direction == ClimbingUp) {
        step.Orientation = Lying;
        step.Direction = x < LeftEdge ? RunningRightward : RunningLeftward;
    }

    if (step.Orientation == Lying) {
        step.Y = y + (stagger ? 10.0F : -10.0F);
        step.X = RunOn(x, step.Direction, orientation);
    } else {
        step.X = direction == RunningRightward ? x + 70 : x + (stagger ? 10.0F : -10.0F);
        step.Y = y - 75;
    }
    return step;
}

ChainStep NextRightStep(std::int32_t orientation, std::int32_t direction, bool stagger, float x, float y,
                        float scaleWidth)
{
    const float rightEdge = scaleWidth - 220.0F;
    ChainStep step{x, y, orientation, direction};
    if (direction == RunningLeftward) {
        if (x < LeftEdge) {
            step.Orientation = Standing;
            step.Direction = DescendingDown;
        }
    } else if (direction == RunningRightward) {
        if (x > rightEdge) {
            step.Orientation = Standing;
            step.Direction = DescendingDown;
        }
    } else if (direction == DescendingDown) {
        step.Orientation = Lying;
        step.Direction = x > rightEdge ? RunningLeftward : RunningRightward;
    }

    if (step.Orientation == Lying) {
        step.Y = orientation == Standing ? y + 75 : y + (stagger ? 10.0F : -10.0F);
        step.X = RunOn(x, step.Direction, orientation);
    } else {
        step.X = direction == RunningLeftward ? x + 10 : x + (stagger ? 75.0F : 65.0F);
        step.Y = y + 25;
    }
    return step;
}

}  // namespace

ChainStep NextStep(std::int32_t end, std::int32_t orientation, std::int32_t direction, bool stagger, float x, float y,
                   float scaleWidth)
{
    return end == LeftEnd ? NextLeftStep(orientation, direction, stagger, x, y, scaleWidth)
                          : NextRightStep(orientation, direction, stagger, x, y, scaleWidth);
}

}  // namespace tessarin
