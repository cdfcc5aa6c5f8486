// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Color.h"

#include <string_view>

namespace tessarin {

class MouseListener;

enum class FillStyle { Solid, Transparent };

// A picture box: a drawing area in pixels that keeps everything drawn on it until cleared,
// with pen settings that persist between calls, and mouse events for one listener.
class Surface {
public:
    virtual ~Surface() = default;

    virtual void Clear() = 0;
    virtual float ScaleWidth() const = 0;
    virtual float ScaleHeight() const = 0;

    virtual void SetDrawWidth(int width) = 0;
    virtual void SetForeColor(Color color) = 0;
    virtual void SetFillColor(Color color) = 0;
    virtual void SetFillStyle(FillStyle style) = 0;
    virtual Color BackColor() const = 0;

    // In the fore colour and drawing width.
    virtual void Line(float x1, float y1, float x2, float y2) = 0;
    // Interior and border in one colour; the border is as wide as the drawing width.
    virtual void FilledBox(float x1, float y1, float x2, float y2, Color color) = 0;
    // Outline in the given colour, interior by fill colour and fill style.
    virtual void Circle(float cx, float cy, float radius, Color outline) = 0;
    // Text in the fore colour with its top left corner at the point.
    virtual void Print(float x, float y, std::string_view text) = 0;

    // nullptr detaches.
    virtual void SetMouseListener(MouseListener* listener) = 0;
    virtual MouseListener* GetMouseListener() const = 0;
};

}  // namespace tessarin
