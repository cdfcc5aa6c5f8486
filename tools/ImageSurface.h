// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Surface.h"

#include <QImage>

class QPainter;

namespace tessarin::tools {

// A surface that paints into a QImage, for drawing pictures offscreen with the board's own code.
// Board units map to image pixels as pixel = offset + scale * unit, separately in x and y (pixel n
// is the one whose top-left corner is n), so a card can be drawn at any size; lines and boxes stay
// crisp (aliased, at least one pixel wide) and pips round (antialiased, about the pixel centres,
// their radius scaled by the smaller of the two scales; a pip too small to be round is one pixel).
class ImageSurface final : public Surface {
public:
    struct Mapping {
        double scaleX = 1;
        double scaleY = 1;
        double offsetX = 0;
        double offsetY = 0;
        QRect clip;  // pixels outside it stay untouched; empty for the whole image
    };

    // `image` must outlive the surface; Clear fills it with `backColor`, or makes it transparent
    // when `transparentBack` is set.
    ImageSurface(QImage& image, Mapping mapping, Color backColor, bool transparentBack = false);

    void Clear() override;
    float ScaleWidth() const override;
    float ScaleHeight() const override;
    void SetDrawWidth(int width) override { drawWidth_ = width; }
    void SetForeColor(Color color) override { foreColor_ = color; }
    void SetFillColor(Color color) override { fillColor_ = color; }
    void SetFillStyle(FillStyle style) override { fillStyle_ = style; }
    Color BackColor() const override { return backColor_; }
    void Line(float x1, float y1, float x2, float y2) override;
    void FilledBox(float x1, float y1, float x2, float y2, Color color) override;
    void Circle(float cx, float cy, float radius, Color outline) override;
    void Print(float x, float y, std::string_view text) override;
    void SetMouseListener(MouseListener* listener) override { listener_ = listener; }
    MouseListener* GetMouseListener() const override { return listener_; }

    // The pen width in pixels for a drawing width in board units.
    int PenWidth(int drawWidth) const;

private:
    QPointF Map(float x, float y) const;
    QPointF MapToCentre(float x, float y) const;
    void Prepare(QPainter& painter, bool antialiased) const;

    QImage& image_;
    Mapping mapping_;
    Color backColor_;
    bool transparentBack_;
    Color foreColor_ = colors::Black;
    Color fillColor_ = colors::Black;
    FillStyle fillStyle_ = FillStyle::Transparent;
    int drawWidth_ = 1;
    MouseListener* listener_ = nullptr;
};

// Passes every call to another surface, drawing one colour as another: the board draws in red,
// the icon wants black pips and lines.
class RecolouredSurface final : public Surface {
public:
    RecolouredSurface(Surface& inner, Color from, Color to) : inner_(inner), from_(from), to_(to) {}

    void Clear() override { inner_.Clear(); }
    float ScaleWidth() const override { return inner_.ScaleWidth(); }
    float ScaleHeight() const override { return inner_.ScaleHeight(); }
    void SetDrawWidth(int width) override { inner_.SetDrawWidth(width); }
    void SetForeColor(Color color) override { inner_.SetForeColor(Ink(color)); }
    void SetFillColor(Color color) override { inner_.SetFillColor(Ink(color)); }
    void SetFillStyle(FillStyle style) override { inner_.SetFillStyle(style); }
    Color BackColor() const override { return inner_.BackColor(); }
    void Line(float x1, float y1, float x2, float y2) override { inner_.Line(x1, y1, x2, y2); }
    void FilledBox(float x1, float y1, float x2, float y2, Color color) override
    {
        inner_.FilledBox(x1, y1, x2, y2, Ink(color));
    }
    void Circle(float cx, float cy, float radius, Color outline) override
    {
        inner_.Circle(cx, cy, radius, Ink(outline));
    }
    void Print(float x, float y, std::string_view text) override { inner_.Print(x, y, text); }
    void SetMouseListener(MouseListener* listener) override { inner_.SetMouseListener(listener); }
    MouseListener* GetMouseListener() const override { return inner_.GetMouseListener(); }

private:
    Color Ink(Color color) const { return color == from_ ? to_ : color; }

    Surface& inner_;
    Color from_;
    Color to_;
};

}  // namespace tessarin::tools
