// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Surface.h"

#include <string>
#include <vector>

namespace tessarin::testing {

struct DrawOp {
    enum class Kind { Clear, Line, FilledBox, Circle, Print };
    Kind kind = Kind::Clear;
    float x1 = 0;
    float y1 = 0;
    float x2 = 0;  // circle: radius
    float y2 = 0;
    Color color = 0;  // line, print: fore colour; box: its colour; circle: outline
    int drawWidth = 0;
    Color fill = 0;  // circle: fill colour when filled
    bool filled = false;
    std::string text;
};

// A surface of a given size that records every drawing call, and lets a test play the mouse.
class RecordingSurface final : public Surface {
public:
    explicit RecordingSurface(float width = 869, float height = 501, Color backColor = 0xF0F0F0);

    void Clear() override;
    float ScaleWidth() const override { return width_; }
    float ScaleHeight() const override { return height_; }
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

    const std::vector<DrawOp>& Ops() const { return ops_; }
    void ForgetOps() { ops_.clear(); }
    // When off, calls are counted but not kept (long runs).
    void SetRecording(bool recording) { recording_ = recording; }
    long long CallCount() const { return calls_; }

    void Press(int button, float x, float y, int shift = 0);
    void Move(int buttons, float x, float y, int shift = 0);
    void Release(int button, float x, float y, int shift = 0);
    void ClickAt(float x, float y, int button = 1);

private:
    DrawOp Shape(DrawOp::Kind kind, float x1, float y1, float x2, float y2, Color color) const;
    void Record(DrawOp op);

    float width_;
    float height_;
    Color backColor_;
    Color foreColor_ = 0;
    Color fillColor_ = 0;
    FillStyle fillStyle_ = FillStyle::Transparent;
    int drawWidth_ = 1;
    std::vector<DrawOp> ops_;
    bool recording_ = true;
    long long calls_ = 0;
    MouseListener* listener_ = nullptr;
};

}  // namespace tessarin::testing
