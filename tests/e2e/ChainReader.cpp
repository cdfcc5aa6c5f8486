// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChainReader.h"

#include <algorithm>

namespace tessarin::testing {

namespace {

// The last card of an end is the one shown whole: each card covers part of the one before.
int LastShown(const FieldShot& shot, int known, int length, const ChainPlace& (ChainLayout::*place)(int) const,
              const ChainLayout& layout)
{
    for (int n = std::min(length, known + 6); n > known; --n) {
        if (shot.Face((layout.*place)(n).rect))
            return n;
    }
    return known;
}

}  // namespace

void ChainReader::Look(const FieldShot& shot)
{
    if (!started_) {
        const QRectF& first = layout_.First().rect;
        started_ = shot.Half(first, true) || shot.Half(first, false) || shot.Face(layout_.Left(1).rect) ||
                   shot.Face(layout_.Right(1).rect);
    }
    if (!started_)
        return;
    left_ = LastShown(shot, left_, layout_.Length(), &ChainLayout::Left, layout_);
    right_ = LastShown(shot, right_, layout_.Length(), &ChainLayout::Right, layout_);
}

std::optional<Pips> ChainReader::Tails(const FieldShot& shot) const
{
    if (!started_)
        return std::nullopt;
    // The open value is on the half away from the previous card, never covered by its own end.
    const std::optional<int> left = left_ == 0 ? shot.Half(layout_.First().rect, true)
                                               : shot.Half(layout_.Left(left_).rect, layout_.Left(left_).tailFirst);
    const std::optional<int> right = right_ == 0
                                         ? shot.Half(layout_.First().rect, false)
                                         : shot.Half(layout_.Right(right_).rect, layout_.Right(right_).tailFirst);
    if (!left || !right)
        return std::nullopt;
    return Pips{*left, *right};
}

}  // namespace tessarin::testing
