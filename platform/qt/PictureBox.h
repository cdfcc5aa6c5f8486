// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MouseListener.h"
#include "Surface.h"

#include <QImage>
#include <QList>
#include <QPolygon>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QPainter;

namespace tessarin {

// A picture box: a sunken 2-pixel border around a drawing area backed by a persistent image.
// Everything drawn goes into the image, also while the widget is hidden; painting only copies
// the image to the screen. The image is sized for the device pixel ratio so cards stay sharp.
class PictureBox final : public QWidget, public Surface {
    Q_OBJECT
public:
    static constexpr int BorderWidth = 2;

    explicit PictureBox(Color backColor, QWidget* parent = nullptr);
    ~PictureBox() override;

    void Clear() override;
    float ScaleWidth() const override;
    float ScaleHeight() const override;
    void SetDrawWidth(int width) override;
    void SetForeColor(Color color) override;
    void SetFillColor(Color color) override;
    void SetFillStyle(FillStyle style) override;
    Color BackColor() const override;
    void Line(float x1, float y1, float x2, float y2) override;
    void FilledBox(float x1, float y1, float x2, float y2, Color color) override;
    void Circle(float cx, float cy, float radius, Color outline) override;
    void Print(float x, float y, std::string_view text) override;
    void SetMouseListener(MouseListener* listener) override;
    MouseListener* GetMouseListener() const override;

    // Called at the start of every paint, for owners that redraw their content from state.
    void SetPaintHook(std::function<void()> hook);

    // The drawing area in logical pixels, and its backing image.
    QRect DrawingRect() const;
    const QImage& Image();

    // The pixels of the drawing area that a one-pixel outline of the box from (x1, y1) to
    // (x2, y2) covers, as a card's outline is drawn.
    static QRect OutlinePixels(float x1, float y1, float x2, float y2);
    // The focus ring: 2 pixels wide, one pixel clear of the box `outline` (drawing-area pixels;
    // empty for none), painted over the image and never into it. It shows once ShowFocusRing is
    // called, while the widget has focus, and hides at a mouse press.
    void SetFocusRing(const QRect& outline);
    void ShowFocusRing();
    // Marks of the cards that can be played: a black arrow edged in white above each outline
    // (drawing-area pixels), painted over the image. A shape tells them, not a colour.
    void SetPlayableMarks(const QList<QRect>& outlines);
    // The arrow above a card's outline, in widget pixels.
    static QPolygon PlayableMark(const QRect& outline);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    using MouseHandler = void (MouseListener::*)(int, int, float, float);
    void Forward(QMouseEvent* event, MouseHandler handler, int buttons);
    QImage& Backing();
    // One painter stays open on the image across drawing calls; anything that reads or replaces
    // the image ends it first. None while the image is too large for memory.
    QPainter* Painter();
    // Says once on standard error that an image of this size could not be had.
    void TooLarge(QSize wanted);
    void EndPainting();
    void SetPen(Color color, int width, Qt::PenJoinStyle join);
    void SetBrush(bool filled, Color color);
    // Marks drawn areas for repainting: a painted shape rounded outwards, or exact pixels.
    void Touched(const QRectF& area);
    void Touched(const QRect& pixels);
    // The focus ring's outer edge in widget pixels; empty without one.
    QRect FocusRingArea() const;
    void PaintFocusRing(QPainter& painter) const;
    void PaintPlayableMarks(QPainter& painter) const;

    Color backColor_;
    Color foreColor_ = colors::Black;
    Color fillColor_ = colors::Black;
    FillStyle fillStyle_ = FillStyle::Transparent;
    int drawWidth_ = 1;
    QImage image_;
    // The size of the image last found too large for memory.
    QSize unallocated_;
    bool toldTooLarge_ = false;
    std::unique_ptr<QPainter> painter_;
    QSize painterSize_;
    // One logical pixel is one pixel of the image: straight lines and boxes are then filled as
    // the pixels the painter would cover (CoveredPixels), several times faster than stroking.
    bool painterUnscaled_ = false;
    // An area marked for repainting since the last paint.
    QRect marked_;
    // What the open painter holds, so that pens and brushes are made only when they change.
    struct PenKey {
        Color color;
        int width;
        Qt::PenJoinStyle join;
        bool operator==(const PenKey&) const = default;
    };
    struct BrushKey {
        bool filled;
        Color color;
        bool operator==(const BrushKey&) const = default;
    };
    std::optional<PenKey> pen_;
    std::optional<BrushKey> brush_;
    MouseListener* listener_ = nullptr;
    std::function<void()> paintHook_;
    bool painting_ = false;
    QRect focusOutline_;
    bool focusRingShown_ = false;
    QList<QRect> playable_;
};

}  // namespace tessarin
