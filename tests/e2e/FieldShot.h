// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FieldPlaces.h"

#include <QImage>
#include <QRectF>

#include <optional>

namespace tessarin::testing {

// The pips of a face-up card: left or upper half first.
struct Pips {
    int first;
    int second;
    bool operator==(const Pips&) const = default;
};

// The field rectangle of a card lying at a worked-out place.
QRectF RectOf(const CardPlace& place);
QRectF RectOf(const ChainPlace& place);

// A screenshot read through the main window's playing field: positions in field pixels, answers
// from pixel probes as a player's eye would give them.
class FieldShot {
public:
    static constexpr QRgb GroundColour = 0xF0F0F0;
    static constexpr QRgb WhiteColour = 0xFFFFFF;
    static constexpr QRgb RedColour = 0xFF0000;

    // `scale` device pixels to a field pixel.
    FieldShot(QImage shot, QPointF fieldOrigin, int scale = 1)
        : shot_(std::move(shot)), origin_(fieldOrigin), scale_(scale)
    {
    }

    QRgb At(QPointF field) const;
    // A face-up card fully in view: red outline and divider, white ground, red pips counted in
    // each half. Nothing when anything else is there.
    std::optional<Pips> Face(const QRectF& card) const;
    // One half of a face-up card whose other half may be covered: its outline, the divider and
    // its pips.
    std::optional<int> Half(const QRectF& card, bool first) const;
    // A face-down card: red lines five pixels apart on white.
    bool Back(const QRectF& card) const;
    // Nothing but the field's ground.
    bool Ground(const QRectF& area) const;
    // Whether the "Pass" button's caption is drawn dark (enabled) rather than grey.
    bool PassEnabled() const;

    const QImage& Image() const { return shot_; }

private:
    bool RedAcross(QPointF field, bool alongX) const;
    std::optional<int> CountPips(const QRectF& half) const;

    QRect PixelsOf(const QRectF& field) const;

    QImage shot_;
    QPointF origin_;
    int scale_;
};

}  // namespace tessarin::testing
