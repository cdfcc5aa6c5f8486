// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CoveredPixels.h"

#include <algorithm>
#include <cmath>

namespace tessarin {
namespace {

// A coordinate in sixteenths of a pixel; nullopt off that grid.
std::optional<int> Sixteenths(float value)
{
    const float scaled = value * 16;
    if (!(std::fabs(scaled) < 1e8F))
        return std::nullopt;
    const int whole = static_cast<int>(scaled);
    if (static_cast<float>(whole) != scaled)
        return std::nullopt;
    return whole;
}

// The pixels of [lo, hi] that the raster engine covers with an aliased pen of `width`, squared
// caps and mitred corners: those with lo - width/2 - 1/2 < pixel <= hi + width/2 - 1/2. In
// sixteenths; the shift divides rounding down.
int FirstCovered(int lo, int width)
{
    return ((lo - 8 * width - 8) >> 4) + 1;
}

int LastCovered(int hi, int width)
{
    return (hi + 8 * width - 8) >> 4;
}

}  // namespace

std::optional<QRect> CoveredPixels(float x1, float y1, float x2, float y2, int width, const QRect& bounds)
{
    const auto left = Sixteenths(std::min(x1, x2));
    const auto top = Sixteenths(std::min(y1, y2));
    const auto right = Sixteenths(std::max(x1, x2));
    const auto bottom = Sixteenths(std::max(y1, y2));
    if (!left || !top || !right || !bottom)
        return std::nullopt;
    const QRect covered(QPoint(FirstCovered(*left, width), FirstCovered(*top, width)),
                        QPoint(LastCovered(*right, width), LastCovered(*bottom, width)));
    if (covered.isEmpty() || !bounds.contains(covered))
        return std::nullopt;
    return covered;
}

}  // namespace tessarin
