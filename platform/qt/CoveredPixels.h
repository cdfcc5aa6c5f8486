// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <optional>

namespace tessarin {

// The pixels an aliased painter covers with a straight line or a box from (x1, y1) to (x2, y2)
// and a pen of `width` (squared caps, mitred corners), with no scaling: filling that rectangle
// is several times faster than stroking. Worked out in whole sixteenths of a pixel, where the
// rule was checked pixel for pixel against QPainter; nullopt off that grid, and for shapes not
// wholly inside `bounds`, which are left to the painter.
std::optional<QRect> CoveredPixels(float x1, float y1, float x2, float y2, int width, const QRect& bounds);

}  // namespace tessarin
