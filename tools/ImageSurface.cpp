// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageSurface.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tessarin::tools {
namespace {

// QColor::fromRgb ignores the alpha byte of a QRgb, so every colour drawn here is opaque;
// transparency comes only from Clear.
QColor ToQColor(Color color)
{
    return QColor::fromRgb(static_cast<QRgb>(color));
}

// The board units that fit an image side, with the same margin at both ends.
float ScaleOf(int pixels, double scale, double offset)
{
    // The last pixel index is pixels - 1, and the offset is taken off at both ends. For example,
    // 100 pixels at scale 4 with offset 2 give (99 - 4) / 4 = 23.75 board units.
    return static_cast<float>((pixels - 1 - 2 * offset) / scale);
}

}  // namespace

ImageSurface::ImageSurface(QImage& image, Mapping mapping, Color backColor, bool transparentBack)
    : image_(image), mapping_(mapping), backColor_(backColor), transparentBack_(transparentBack)
{
}

QPointF ImageSurface::Map(float x, float y) const
{
    return {mapping_.offsetX + mapping_.scaleX * x, mapping_.offsetY + mapping_.scaleY * y};
}

QPointF ImageSurface::MapToCentre(float x, float y) const
{
    // Map gives pixel n's top-left corner; the extra half pixel puts pips about that pixel's
    // centre, so an antialiased circle sits symmetrically on it.
    return Map(x, y) + QPointF(0.5, 0.5);
}

void ImageSurface::Prepare(QPainter& painter, bool antialiased) const
{
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    // A non-empty clip keeps every pixel outside it untouched, including by Clear.
    if (!mapping_.clip.isEmpty())
        painter.setClipRect(mapping_.clip);
}

int ImageSurface::PenWidth(int drawWidth) const
{
    const double smaller = std::min(mapping_.scaleX, mapping_.scaleY);
    // It rounds to the nearest pixel and never goes below one. For example, drawWidth 1 at scales
    // 0.25 and 0.5 gives lround(0.25) = 0, raised to 1; drawWidth 3 at scale 2 gives 6.
    return std::max(1, static_cast<int>(std::lround(drawWidth * smaller)));
}

void ImageSurface::Clear()
{
    QPainter painter(&image_);
    Prepare(painter, false);
    // Source mode replaces pixels instead of blending over them; otherwise a transparent fill
    // would leave the old picture in place.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(image_.rect(), transparentBack_ ? QColor(Qt::transparent) : ToQColor(backColor_));
}

float ImageSurface::ScaleWidth() const
{
    return ScaleOf(image_.width(), mapping_.scaleX, mapping_.offsetX);
}

float ImageSurface::ScaleHeight() const
{
    return ScaleOf(image_.height(), mapping_.scaleY, mapping_.offsetY);
}

void ImageSurface::Line(float x1, float y1, float x2, float y2)
{
    // Each drawing call opens and ends its own painter, so no pen, brush or clip carries over from
    // one call to the next.
    QPainter painter(&image_);
    Prepare(painter, false);
    painter.setPen(QPen(ToQColor(foreColor_), PenWidth(drawWidth_), Qt::SolidLine, Qt::SquareCap));
    painter.drawLine(Map(x1, y1), Map(x2, y2));
}

void ImageSurface::FilledBox(float x1, float y1, float x2, float y2, Color color)
{
    QPainter painter(&image_);
    Prepare(painter, false);
    painter.setPen(QPen(ToQColor(color), PenWidth(drawWidth_), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(ToQColor(color));
    // The rectangle is normalized so either corner order works. The pen in the fill colour widens
    // the box by the pen width, as a thick board outline would.
    painter.drawRect(QRectF(Map(x1, y1), Map(x2, y2)).normalized());
}

void ImageSurface::Circle(float cx, float cy, float radius, Color outline)
{
    QPainter painter(&image_);
    const double scaled = radius * std::min(mapping_.scaleX, mapping_.scaleY);
    const QPointF centre = MapToCentre(cx, cy);
    // For example, radius 2 at a smaller scale of 0.5 gives 1.0 pixel, so one pixel is drawn
    // instead of a circle.
    if (scaled < 1.5) {
        // Too small to be round: one pixel, as a tiny icon wants it.
        Prepare(painter, false);
        // A solid pip takes its fill colour; an unfilled one takes its outline colour.
        const QColor ink = ToQColor(fillStyle_ == FillStyle::Solid ? fillColor_ : outline);
        painter.fillRect(QRect(static_cast<int>(std::floor(centre.x())), static_cast<int>(std::floor(centre.y())), 1, 1), ink);
        return;
    }
    Prepare(painter, true);
    if (fillStyle_ == FillStyle::Solid) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ToQColor(fillColor_));
        painter.drawEllipse(centre, scaled, scaled);
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ToQColor(outline), std::max(1.0, drawWidth_ * std::min(mapping_.scaleX, mapping_.scaleY))));
    painter.drawEllipse(centre, scaled, scaled);
}

void ImageSurface::Print(float x, float y, std::string_view text)
{
    QPainter painter(&image_);
    Prepare(painter, true);
    painter.setPen(ToQColor(foreColor_));
    const QString line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // drawText places text on its baseline; adding the ascent makes y the top of the text, as the
    // board expects.
    painter.drawText(Map(x, y) + QPointF(0, painter.fontMetrics().ascent()), line);
}

}  // namespace tessarin::tools
