// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingSurface.h"

#include "MouseListener.h"

namespace tessarin::testing {

RecordingSurface::RecordingSurface(float width, float height, Color backColor)
    : width_(width), height_(height), backColor_(backColor)
{
}

void RecordingSurface::Record(DrawOp op)
{
    // The count rises before the recording check, so CallCount stays exact when ops are not kept.
    ++calls_;
    if (recording_)
        ops_.push_back(std::move(op));
}

DrawOp RecordingSurface::Shape(DrawOp::Kind kind, float x1, float y1, float x2, float y2, Color color) const
{
    DrawOp op;
    op.kind = kind;
    op.x1 = x1;
    op.y1 = y1;
    op.x2 = x2;
    op.y2 = y2;
    op.color = color;
    // Each op takes the draw width in force at the time of its call.
    op.drawWidth = drawWidth_;
    return op;
}

void RecordingSurface::Clear()
{
    // Clear records only the back colour; its coordinates stay 0.
    Record(Shape(DrawOp::Kind::Clear, 0, 0, 0, 0, backColor_));
}

void RecordingSurface::Line(float x1, float y1, float x2, float y2)
{
    Record(Shape(DrawOp::Kind::Line, x1, y1, x2, y2, foreColor_));
}

void RecordingSurface::FilledBox(float x1, float y1, float x2, float y2, Color color)
{
    Record(Shape(DrawOp::Kind::FilledBox, x1, y1, x2, y2, color));
}

void RecordingSurface::Circle(float cx, float cy, float radius, Color outline)
{
    // The radius goes in x2; y2 stays 0.
    DrawOp op = Shape(DrawOp::Kind::Circle, cx, cy, radius, 0, outline);
    op.fill = fillColor_;
    // The fill colour is kept even when the style is not Solid, so tests read filled before fill.
    op.filled = fillStyle_ == FillStyle::Solid;
    Record(std::move(op));
}

void RecordingSurface::Print(float x, float y, std::string_view text)
{
    DrawOp op = Shape(DrawOp::Kind::Print, x, y, 0, 0, foreColor_);
    // The text is copied out of the string_view into the op's own string, so the caller's buffer
    // need not outlive it.
    op.text = text;
    Record(std::move(op));
}

void RecordingSurface::Press(int button, float x, float y, int shift)
{
    // With no listener set, the event is dropped.
    if (listener_ != nullptr)
        listener_->SurfaceMouseDown(button, shift, x, y);
}

void RecordingSurface::Move(int buttons, float x, float y, int shift)
{
    if (listener_ != nullptr)
        listener_->SurfaceMouseMove(buttons, shift, x, y);
}

void RecordingSurface::Release(int button, float x, float y, int shift)
{
    if (listener_ != nullptr)
        listener_->SurfaceMouseUp(button, shift, x, y);
}

void RecordingSurface::ClickAt(float x, float y, int button)
{
    // A press then a release at the same point, with no move between and shift 0.
    Press(button, x, y);
    Release(button, x, y);
}

}  // namespace tessarin::testing
