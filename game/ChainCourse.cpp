// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/ChainCourse.h"

namespace tessarin {
namespace {

constexpr std::int32_t LyingCard = 1;
constexpr std::int32_t StandingCard = 2;
constexpr float LeftEdge = 220;

// A lying card continues the run 75 pixels on, or 25 past a standing card it turned from.
float RunOn(float x, std::int32_t newDirection, std::int32_t oldOrientation)
{
    if (newDirection == RunningRightward)
        return x + (oldOrientation == StandingCard ? 25.0F : 75.0F);
    if (newDirection == RunningLeftward)
        return x - 75;
    return x;
}

}  // namespace

ChainStep NextLeftStep(std::int32_t orientation, std::int32_t direction, bool stagger, float x, float y,
                       float scaleWidth)
{
    ChainStep step{x, y, orientation, direction};
    if (direction == RunningLeftward) {
        if (x < LeftEdge) {
            step.Orientation = StandingCard;
            step.Direction = ClimbingUp;
        }
    } else if (direction == RunningRightward) {
        if (x > scaleWidth - 250.0F) {
            step.Orientation = StandingCard;
            step.Direction = ClimbingUp;
        }
    } else if (direction == ClimbingUp) {
        step.Orientation = LyingCard;
        step.Direction = x < LeftEdge ? RunningRightward : RunningLeftward;
    }

    if (step.Orientation == LyingCard) {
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
            step.Orientation = StandingCard;
            step.Direction = DescendingDown;
        }
    } else if (direction == RunningRightward) {
        if (x > rightEdge) {
            step.Orientation = StandingCard;
            step.Direction = DescendingDown;
        }
    } else if (direction == DescendingDown) {
        step.Orientation = LyingCard;
        step.Direction = x > rightEdge ? RunningLeftward : RunningRightward;
    }

    if (step.Orientation == LyingCard) {
        step.Y = orientation == StandingCard ? y + 75 : y + (stagger ? 10.0F : -10.0F);
        step.X = RunOn(x, step.Direction, orientation);
    } else {
        step.X = direction == RunningLeftward ? x + 10 : x + (stagger ? 75.0F : 65.0F);
        step.Y = y + 25;
    }
    return step;
}

}  // namespace tessarin
