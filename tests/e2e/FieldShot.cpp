// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FieldShot.h"

#include <QtMath>

#include <vector>

namespace tessarin::testing {

// A standing card covers 40 by 100 field pixels and a lying one 100 by 40, from its top-left
// corner.
QRectF RectOf(const CardPlace& place)
{
    return place.orientation == Standing ? QRectF(place.x, place.y, 40, 100) : QRectF(place.x, place.y, 100, 40);
}

QRectF RectOf(const ChainPlace& place)
{
    return RectOf(CardPlace{place.x, place.y, place.orientation});
}

// Screen pixels whose centres lie inside the field rectangle.
QRect FieldShot::PixelsOf(const QRectF& field) const
{
    // Field to screen: origin plus the field offset scaled, so at scale 2 with origin (10, 20) the
    // field point (5, 5) lands at (20, 30).
    const QRectF area(origin_ + field.topLeft() * scale_, field.size() * scale_);
    // Device pixel x has its centre at x + 0.5, so it is inside when x >= left - 0.5; a 40-wide
    // area from 10.0 gives pixels 10 to 49.
    const int left = qCeil(area.left() - 0.5);
    const int top = qCeil(area.top() - 0.5);
    const int right = qFloor(area.right() - 0.5);
    const int bottom = qFloor(area.bottom() - 0.5);
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRgb FieldShot::At(QPointF field) const
{
    const QPointF screen = origin_ + field * scale_;
    const QPoint pixel(qFloor(screen.x()), qFloor(screen.y()));
    // Off the image the answer is 0, which matches none of the three field colours, so any probe
    // there fails.
    if (!shot_.rect().contains(pixel))
        return 0;
    // Alpha is masked off so the result compares equal to the RGB constants.
    return shot_.pixel(pixel) & 0xFFFFFF;
}

// A red pixel within one pixel across a line running along x (or along y).
bool FieldShot::RedAcross(QPointF field, bool alongX) const
{
    // Offsets run over 2 * scale + 1 device pixels and are divided back into field units, so at
    // scale 2 five probes span one field pixel on each side of the line.
    for (int offset = -scale_; offset <= scale_; ++offset) {
        const QPointF step = alongX ? QPointF(0, offset) : QPointF(offset, 0);
        if (At(field + step / scale_) == RedColour)
            return true;
    }
    return false;
}

std::optional<Pips> FieldShot::Face(const QRectF& card) const
{
    const std::optional<int> first = Half(card, true);
    const std::optional<int> second = Half(card, false);
    // Both halves must read; one covered or unclear half gives no card.
    if (!first || !second)
        return std::nullopt;
    return Pips{*first, *second};
}

std::optional<int> FieldShot::Half(const QRectF& card, bool first) const
{
    const bool lying = card.width() > card.height();
    // The half as a 50-pixel square's worth of the card: its own outline and the divider.
    const QRectF half = lying ? QRectF(card.left() + (first ? 0 : 50), card.top(), 50, card.height())
                              : QRectF(card.left(), card.top() + (first ? 0 : 50), card.width(), 50);
    // At five points along each side, red must lie on all four edges of the half; for the second
    // half one of those edges is the divider.
    for (const double t : {0.15, 0.35, 0.5, 0.65, 0.85}) {
        const double x = half.left() + t * half.width();
        const double y = half.top() + t * half.height();
        if (!RedAcross({x, half.top()}, true) || !RedAcross({x, half.bottom()}, true) ||
            !RedAcross({half.left(), y}, false) || !RedAcross({half.right(), y}, false))
            return std::nullopt;
    }
    // The 3-pixel inset keeps the outline and divider out of the pip count.
    return CountPips(half.adjusted(3, 3, -3, -3));
}

// Red blobs of a pip's size on white; nothing if the half shows anything else.
std::optional<int> FieldShot::CountPips(const QRectF& half) const
{
    const QRect pixels = PixelsOf(half);
    if (!shot_.rect().contains(pixels))
        return std::nullopt;
    // One flag per pixel of the rectangle, row by row from its top-left, so a pip is counted once.
    std::vector<bool> seen(static_cast<std::size_t>(pixels.width() * pixels.height()), false);
    const auto index = [&](QPoint p) {
        return static_cast<std::size_t>((p.y() - pixels.top()) * pixels.width() + (p.x() - pixels.left()));
    };
    int pips = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb colour = shot_.pixel(x, y) & 0xFFFFFF;
            if (colour == WhiteColour)
                continue;
            if (colour != RedColour)
                return std::nullopt;
            if (seen[index({x, y})])
                continue;
            QRect extent(x, y, 1, 1);
            int area = 0;
            // An iterative 4-neighbour flood fill measures the pip's area and bounding box.
            std::vector<QPoint> open{{x, y}};
            seen[index({x, y})] = true;
            while (!open.empty()) {
                const QPoint p = open.back();
                open.pop_back();
                ++area;
                extent = extent.united(QRect(p, QSize(1, 1)));
                for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + step;
                    if (!pixels.contains(q) || seen[index(q)] || (shot_.pixel(q) & 0xFFFFFF) != RedColour)
                        continue;
                    seen[index(q)] = true;
                    open.push_back(q);
                }
            }
            // A pip needs at least 20 field pixels' worth of area and fits in 20 by 20: at scale 2
            // that is 80 device pixels and 40 across, so specks and long strokes both reject the
            // half.
            if (area < 20 * scale_ * scale_ || extent.width() > 20 * scale_ || extent.height() > 20 * scale_)
                return std::nullopt;
            ++pips;
        }
    }
    // More than six blobs is no half a card can show.
    if (pips > 6)
        return std::nullopt;
    return pips;
}

bool FieldShot::Back(const QRectF& card) const
{
    const bool lying = card.width() > card.height();
    // The 1-pixel inset leaves only what lies within the outer edge; anything besides white and
    // red there means no back.
    const QRect pixels = PixelsOf(card.adjusted(1, 1, -1, -1));
    if (!shot_.rect().contains(pixels))
        return false;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            const QRgb colour = shot_.pixel(x, y) & 0xFFFFFF;
            if (colour != WhiteColour && colour != RedColour)
                return false;
        }
    }
    // Along the long side, across the lines; two neighbouring rows in case one is a line.
    int best = 0;
    for (const int offset : {2, 3}) {
        int runs = 0;
        bool inRun = false;
        const int length = lying ? pixels.width() : pixels.height();
        for (int i = 0; i < length; ++i) {
            // The scan row or column lies 7 or 8 scaled pixels in from the inset edge, across the
            // lines.
            const QPoint p = lying ? QPoint(pixels.left() + i, pixels.top() + (5 + offset) * scale_)
                                   : QPoint(pixels.left() + (5 + offset) * scale_, pixels.top() + i);
            const bool red = (shot_.pixel(p) & 0xFFFFFF) == RedColour;
            // A run starts where red follows a non-red pixel, so each line crossed counts once
            // whatever its width.
            runs += red && !inRun ? 1 : 0;
            inRun = red;
        }
        best = std::max(best, runs);
    }
    // Lines five pixels apart along a 100-pixel card give about 20 runs; 15 leaves room for edges.
    return best >= 15;
}

bool FieldShot::Ground(const QRectF& area) const
{
    const QRect pixels = PixelsOf(area);
    if (!shot_.rect().contains(pixels))
        return false;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            if ((shot_.pixel(x, y) & 0xFFFFFF) != GroundColour)
                return false;
        }
    }
    return true;
}

bool FieldShot::PassEnabled() const
{
    // The button stands at (528, 520) of the window's client area, 81 x 25; the field's inner
    // corner is at (10, 10).
    const QRect caption = PixelsOf(QRectF(518 + 20, 510 + 5, 41, 15));
    int dark = 0;
    for (int y = caption.top(); y <= caption.bottom(); ++y) {
        for (int x = caption.left(); x <= caption.right(); ++x)
            dark += qGray(shot_.pixel(x, y)) < 100 ? 1 : 0;
    }
    // At least 10 field pixels' worth of dark pixels, scaled by area, counts as an enabled
    // caption.
    return dark >= 10 * scale_ * scale_;
}

}  // namespace tessarin::testing
