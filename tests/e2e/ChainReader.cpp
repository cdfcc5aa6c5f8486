// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChainReader.h"

#include <algorithm>

namespace tessarin::testing {

namespace {

using EndPlaces = std::array<ChainPlace, 27>;

// The last card of an end is the one shown whole: each card covers part of the one before.
int LastShown(const FieldShot& shot, int known, const EndPlaces& places)
{
    for (int n = std::min(static_cast<int>(places.size()), known + 6); n > known; --n) {
        if (shot.Face(RectOf(places.at(static_cast<std::size_t>(n - 1)))))
            return n;
    }
    return known;
}

// The open value of an end: on the half away from the previous card, never covered by its own end.
std::optional<int> OpenValue(const FieldShot& shot, int count, const EndPlaces& places, bool leftEnd)
{
    if (count == 0)
        return shot.Half(RectOf(FirstChainPlace), leftEnd);
    const ChainPlace& place = places.at(static_cast<std::size_t>(count - 1));
    return shot.Half(RectOf(place), place.openFirst);
}

}  // namespace

void ChainReader::Look(const FieldShot& shot)
{
    if (!started_) {
        const QRectF first = RectOf(FirstChainPlace);
        started_ = shot.Half(first, true) || shot.Half(first, false) || shot.Face(RectOf(LeftEndPlaces.front())) ||
                   shot.Face(RectOf(RightEndPlaces.front()));
    }
    if (!started_)
        return;
    left_ = LastShown(shot, left_, LeftEndPlaces);
    right_ = LastShown(shot, right_, RightEndPlaces);
}

std::optional<Pips> ChainReader::Tails(const FieldShot& shot) const
{
    if (!started_)
        return std::nullopt;
    const std::optional<int> left = OpenValue(shot, left_, LeftEndPlaces, true);
    const std::optional<int> right = OpenValue(shot, right_, RightEndPlaces, false);
    if (!left || !right)
        return std::nullopt;
    return Pips{*left, *right};
}

std::optional<int> ChainReader::HalfOf(const FieldShot& shot, bool leftEnd, int n, bool open) const
{
    const ChainPlace& place = (leftEnd ? LeftEndPlaces : RightEndPlaces).at(static_cast<std::size_t>(n - 1));
    return shot.Half(RectOf(place), open == place.openFirst);
}

}  // namespace tessarin::testing
