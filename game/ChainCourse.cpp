// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChainCourse.h"

namespace tessarin {
namespace {

// An x below this counts as the field's left edge for both ends.
constexpr float LeftEdge = 220;

// A lying card continues the run 75 pixels on, or 25 past a standing card it turned from.
float RunOn(float x, Direction newDirection, Orientation oldOrientation)
{
    // Example: after a standing card at x = 300 a rightward lying card starts at 325; after a
    // lying one it starts at 375.
    if (newDirection == Direction::RunningRightward)
        return x + (oldOrientation == Orientation::Standing ? 25.0F : 75.0F);
    if (newDirection == Direction::RunningLeftward)
        return x - 75;
    return x;
}

// A standing card turns the left end when it passes either edge, and the next card always lies
// again, so each turn is exactly one standing card.
ChainStep NextLeftStep(const EndCourse& course, float x, float y, float scaleWidth)
{
    ChainStep step{x, y, course.Lie, course.Heading};
    if (course.Heading == Direction::RunningLeftward) {
        if (x < LeftEdge)
            step = {x, y, Orientation::Standing, Direction::ClimbingUp};
    } else if (course.Heading == Direction::RunningRightward) {
        // Running rightward, the left end turns 250 pixels before the right edge, while the right
        // end turns 220 before it.
        if (x > scaleWidth - 250.0F)
            step = {x, y, Orientation::Standing, Direction::ClimbingUp};
    } else if (course.Heading == Direction::ClimbingUp) {
        step.Lie = Orientation::Lying;
        // Leaving the climb, the chain runs away from the edge it climbed at.
        step.Heading = x < LeftEdge ? Direction::RunningRightward : Direction::RunningLeftward;
    }

    if (step.Lie == Orientation::Lying) {
        step.Y = y + (course.Stagger ? 10.0F : -10.0F);
        step.X = RunOn(x, step.Heading, course.Lie);
    } else {
        // Example on a field 1000 wide: a rightward end card at x = 760 passes 750, so the
        // standing card goes to x = 830, 75 up.
        step.X = course.Heading == Direction::RunningRightward ? x + 70 : x + (course.Stagger ? 10.0F : -10.0F);
        step.Y = y - 75;
    }
    return step;
}

ChainStep NextRightStep(const EndCourse& course, float x, float y, float scaleWidth)
{
    // The right end turns down at either edge and, after one standing card, lies again.
    const float rightEdge = scaleWidth - 220.0F;
    ChainStep step{x, y, course.Lie, course.Heading};
    if (course.Heading == Direction::RunningLeftward) {
        if (x < LeftEdge)
            step = {x, y, Orientation::Standing, Direction::DescendingDown};
    } else if (course.Heading == Direction::RunningRightward) {
        if (x > rightEdge)
            step = {x, y, Orientation::Standing, Direction::DescendingDown};
    } else if (course.Heading == Direction::DescendingDown) {
        step.Lie = Orientation::Lying;
        step.Heading = x > rightEdge ? Direction::RunningLeftward : Direction::RunningRightward;
    }

    if (step.Lie == Orientation::Lying) {
        // A lying card after a standing one drops 75; after a lying one it zig-zags by 10.
        step.Y = course.Lie == Orientation::Standing ? y + 75 : y + (course.Stagger ? 10.0F : -10.0F);
        step.X = RunOn(x, step.Heading, course.Lie);
    } else {
        // Example on a field 1000 wide: a rightward end card at x = 800 passes 780, so the
        // standing card goes to 875 with Stagger set or 865 without, 25 down.
        step.X = course.Heading == Direction::RunningLeftward ? x + 10 : x + (course.Stagger ? 75.0F : 65.0F);
        step.Y = y + 25;
    }
    return step;
}

}  // namespace

ChainStep NextStep(End end, const EndCourse& course, float x, float y, float scaleWidth)
{
    return end == End::Left ? NextLeftStep(course, x, y, scaleWidth) : NextRightStep(course, x, y, scaleWidth);
}

}  // namespace tessarin
