// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChainLayout.h"

namespace tessarin::testing {
namespace {

// The way an end is growing; Climbing and Descending hold only while a standing card turns the
// chain.
enum Course { Leftward, Rightward, Climbing, Descending };

// The last card placed at one end: its top-left corner in field pixels, whether it stands, its
// course, and a stagger flag that flips with every card to make the zig-zag.
struct End {
    float x;
    float y;
    bool standing;
    Course course;
    bool stagger;
};

QRectF RectOf(const End& end)
{
    // A card is 100 x 40 lying and 40 x 100 standing.
    return end.standing ? QRectF(end.x, end.y, 40, 100) : QRectF(end.x, end.y, 100, 40);
}

// A lying card follows 75 pixels on, or 25 past the standing card it turns from.
float RunOn(float x, Course course, bool fromStanding)
{
    // Going right, the new card covers the last 25 pixels of a lying card, or 15 of a standing
    // one.
    if (course == Rightward)
        return x + (fromStanding ? 25.0F : 75.0F);
    // Going left the step is 75 either way, so the new card's right edge lies 25 past the previous
    // card's x.
    return x - 75;
}

End NextLeft(const End& end, float width)
{
    End next = end;
    // The left end turns up at either edge: under 220 going left, past width - 250 going right.
    if (end.course == Leftward && end.x < 220) {
        next.standing = true;
        next.course = Climbing;
    } else if (end.course == Rightward && end.x > width - 250.0F) {
        next.standing = true;
        next.course = Climbing;
    } else if (end.course == Climbing) {
        // After one standing card it lies again and heads away from the nearer edge.
        next.standing = false;
        next.course = end.x < 220 ? Rightward : Leftward;
    }
    if (next.standing) {
        // Turning from a rightward card, the standing card overlaps the lying card's right end;
        // otherwise it shifts 10 either side of the previous x.
        next.x = end.course == Rightward ? end.x + 70 : end.x + (end.stagger ? 10.0F : -10.0F);
        next.y = end.y - 75;
    } else {
        // Lying cards alternate 10 pixels up and down with the stagger.
        next.y = end.y + (end.stagger ? 10.0F : -10.0F);
        next.x = RunOn(end.x, next.course, end.standing);
    }
    next.stagger = !end.stagger;
    return next;
}

// The right end mirrors the left but turns down, and its rightward threshold is width - 220 rather
// than width - 250.
End NextRight(const End& end, float width)
{
    End next = end;
    if (end.course == Leftward && end.x < 220) {
        next.standing = true;
        next.course = Descending;
    } else if (end.course == Rightward && end.x > width - 220.0F) {
        next.standing = true;
        next.course = Descending;
    } else if (end.course == Descending) {
        next.standing = false;
        next.course = end.x > width - 220.0F ? Leftward : Rightward;
    }
    if (next.standing) {
        next.x = end.course == Leftward ? end.x + 10 : end.x + (end.stagger ? 75.0F : 65.0F);
        // A standing card on this end reaches 25 above the lying card's top and hangs below it.
        next.y = end.y + 25;
    } else {
        // The lying card after a standing one starts 75 below that card's top.
        next.y = end.standing ? end.y + 75 : end.y + (end.stagger ? 10.0F : -10.0F);
        next.x = RunOn(end.x, next.course, end.standing);
    }
    next.stagger = !end.stagger;
    return next;
}

}  // namespace

ChainLayout::ChainLayout(QSizeF field)
{
    const float width = static_cast<float>(field.width());
    // The first card lies centred: half its 100 width left and half its 40 height above the
    // middle.
    const End first{width / 2 - 50, static_cast<float>(field.height()) / 2 - 20, false, Leftward, true};
    first_ = {RectOf(first), true};
    End left = first;
    // The right end starts from the same card, heading right with the opposite stagger; with width
    // 869 its first card lies at x 459.5.
    End right{first.x, first.y, false, Rightward, false};
    // At most 27 cards join one end.
    for (int n = 1; n <= 27; ++n) {
        // Both ends are built in step, so Length() is the same for both.
        left = NextLeft(left, width);
        // The open value lies away from the previous card.
        left_.push_back({RectOf(left), left.standing || left.course == Leftward});
        right = NextRight(right, width);
        // Standing cards on the right end descend, so their open value is on the lower half; only
        // a lying card heading left has it on the left.
        right_.push_back({RectOf(right), !right.standing && right.course == Leftward});
    }
}

}  // namespace tessarin::testing
