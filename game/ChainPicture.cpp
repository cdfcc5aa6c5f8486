// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChainPicture.h"

#include "clsCard.h"

namespace tessarin {
namespace {

void DrawFace(clsCard& board, Card drawn, float x, float y, Orientation lie)
{
    // ShowFace draws from the board's current properties, so all five are set first.
    board.LeftValue(drawn.Left);
    board.RightValue(drawn.Right);
    board.PosX(x);
    board.PosY(y);
    board.Orientation(static_cast<std::int32_t>(lie));
    board.ShowFace();
}

}  // namespace

void ChainPicture::Lay(clsCard& board, const CardPlayed& played, bool first, float width, float height)
{
    if (first) {
        // Both ends start from the first card; their opposite Stagger values start the two
        // zig-zags on opposite sides.
        left_ = {played.inChain, Orientation::Lying, Direction::RunningLeftward, true};
        right_ = {played.inChain, Orientation::Lying, Direction::RunningRightward, false};
        board.RemoveCard(played.card);
        // A lying card is 100 by 40, so these coordinates centre it.
        DrawFace(board, played.inChain, width / 2 - 50, height / 2 - 20, Orientation::Lying);
        return;
    }
    EndCourse& course = played.end == End::Left ? left_ : right_;
    float x = 0;
    float y = 0;
    // Finds the end card by its values either way round; x and y stay 0 when it is not on the
    // board.
    board.PosXY(course.Drawn, x, y);
    const ChainStep step = NextStep(played.end, course, x, y, width);
    // In reading order the left end's open value comes first, the right end's last.
    const bool openFirst = played.end == End::Left;
    // Example: on the left end heading leftward both sides are true, so the card is drawn as it
    // lies in the chain; heading rightward it is turned.
    const Card drawn = OpenValueFirst(step.Heading) == openFirst ? played.inChain : played.inChain.Turned();
    // The values as drawn are kept so that the next PosXY finds this card; Stagger flips with each
    // card.
    course = {drawn, step.Lie, step.Heading, !course.Stagger};
    board.RemoveCard(played.card);
    DrawFace(board, drawn, step.X, step.Y, step.Lie);
}

}  // namespace tessarin
