// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureBox.h"

#include "MouseListener.h"
#include "CoveredPixels.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <qdrawutil.h>

#include <cmath>
#include <cstdio>

namespace tessarin {
namespace {

QColor ToQColor(Color color)
{
    // The colour's value is taken as a QRgb, red in bits 16 to 23, green 8 to 15, blue 0 to 7;
    // fromRgb ignores the top byte, so every colour comes out opaque.
    return QColor::fromRgb(static_cast<QRgb>(color));
}

// A blue for the focus ring where the palette's highlight could pass for the red of the cards.
constexpr QRgb FocusRingBlue = 0x3071D0;
// FocusRingArea reaches Gap plus Width, 3 pixels, outside the outline on each side.
constexpr int FocusRingWidth = 2;
constexpr int FocusRingGap = 1;

// Within 40 degrees of red and clearly coloured.
bool Reddish(const QColor& color)
{
    // hsvHue is -1 for greys, which the first test excludes; pure red, hue 0 and saturation 1,
    // counts as reddish.
    const int hue = color.hsvHue();
    return hue >= 0 && (hue <= 40 || hue >= 320) && color.hsvSaturationF() >= 0.25F;
}

int ButtonBits(Qt::MouseButtons buttons)
{
    // Left 1, right 2, middle 4, added together, so left and right at once give 3; other buttons
    // are dropped.
    return (buttons.testFlag(Qt::LeftButton) ? 1 : 0) | (buttons.testFlag(Qt::RightButton) ? 2 : 0) |
           (buttons.testFlag(Qt::MiddleButton) ? 4 : 0);
}

int ShiftBits(Qt::KeyboardModifiers modifiers)
{
    // Shift 1, Control 2, Alt 4, combined the same way.
    return (modifiers.testFlag(Qt::ShiftModifier) ? 1 : 0) | (modifiers.testFlag(Qt::ControlModifier) ? 2 : 0) |
           (modifiers.testFlag(Qt::AltModifier) ? 4 : 0);
}

}  // namespace

PictureBox::PictureBox(Color backColor, QWidget* parent) : QWidget(parent), backColor_(backColor)
{
    // Qt needn't erase first: paintEvent covers the drawing area from the image, or in the
    // background colour, and draws the border panel.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves arrive with no button held too, and then the listener gets buttons 0.
    setMouseTracking(true);
}

PictureBox::~PictureBox()
{
    // The painter open on the image is ended before the image goes.
    EndPainting();
}

QRect PictureBox::DrawingRect() const
{
    // A 100 by 80 widget gives a 96 by 76 area at (2, 2).
    return rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
}

QImage& PictureBox::Backing()
{
    // Sized in device pixels: 96 by 76 logical at ratio 1.5 asks for 144 by 114; a widget of no
    // size still asks for one pixel.
    const qreal ratio = devicePixelRatioF();
    const QSize logical = DrawingRect().size().expandedTo(QSize(1, 1));
    const QSize wanted(qCeil(logical.width() * ratio), qCeil(logical.height() * ratio));
    if (image_.size() != wanted || image_.devicePixelRatio() != ratio) {
        // Tried once for each size: a picture too large for memory stays null, and draws nothing.
        if (wanted == unallocated_)
            return image_;
        // The open painter draws on the image about to be replaced.
        EndPainting();
        QImage grown(wanted, QImage::Format_RGB32);
        if (grown.isNull()) {
            TooLarge(wanted);
            return image_;
        }
        unallocated_ = QSize();
        grown.setDevicePixelRatio(ratio);
        // Filled first, so strips beyond the old picture show the background colour.
        grown.fill(ToQColor(backColor_));
        // The old picture is drawn at the top left, so shrinking crops it and growing keeps it.
        if (!image_.isNull()) {
            QPainter keep(&grown);
            keep.drawImage(QPointF(0, 0), image_);
        }
        image_ = std::move(grown);
    }
    return image_;
}

void PictureBox::TooLarge(QSize wanted)
{
    // A picture of no pixels at all is no lack of memory.
    if (!toldTooLarge_ && !wanted.isEmpty())
        std::fprintf(stderr, "tessarin: the field's picture of %d x %d pixels is too large for memory; the field "
                             "stays empty.\n", wanted.width(), wanted.height());
    // Stays true after the first real failure, so the message is printed once per widget.
    toldTooLarge_ = toldTooLarge_ || !wanted.isEmpty();
    // Backing compares against this and does not retry the same size on every call.
    unallocated_ = wanted;
    // A null image makes Painter return nullptr, and the drawing calls then draw nothing.
    image_ = QImage();
}

const QImage& PictureBox::Image()
{
    EndPainting();
    // Reading also brings the image to the current area size.
    return Backing();
}

QPainter* PictureBox::Painter()
{
    // Backing is only consulted when no painter is open, so a resized area would otherwise go on
    // being drawn into the outdated image.
    if (painter_ && painterSize_ != DrawingRect().size())
        EndPainting();
    if (!painter_) {
        QImage& image = Backing();
        if (image.isNull())
            return nullptr;
        painter_ = std::make_unique<QPainter>(&image);
        // Logical pixels, aliased like the classic toolkit.
        painter_->setRenderHint(QPainter::Antialiasing, false);
        painterSize_ = DrawingRect().size();
        // Identity only when the image's pixel ratio is 1; the fast paths depend on it.
        painterUnscaled_ = painter_->deviceTransform().isIdentity();
    }
    return painter_.get();
}

void PictureBox::EndPainting()
{
    painter_.reset();
    // The cached keys describe the painter just ended; a new painter starts with default pen and
    // brush, so stale keys would skip the setPen it needs.
    pen_.reset();
    brush_.reset();
}

void PictureBox::SetPen(Color color, int width, Qt::PenJoinStyle join)
{
    // Needs an open painter; callers reach this only after Painter returned one.
    const PenKey wanted{color, width, join};
    if (pen_ == wanted)
        return;
    painter_->setPen(QPen(ToQColor(color), width, Qt::SolidLine, Qt::SquareCap, join));
    pen_ = wanted;
}

void PictureBox::SetBrush(bool filled, Color color)
{
    // An empty brush keeps colour 0, so empty brushes in different fill colours compare equal and
    // are not remade.
    const BrushKey wanted{filled, filled ? color : 0};
    if (brush_ == wanted)
        return;
    painter_->setBrush(filled ? QBrush(ToQColor(color)) : QBrush());
    brush_ = wanted;
}

void PictureBox::Touched(const QRectF& area)
{
    // Nothing is marked while the paint hook runs inside paintEvent.
    if (!painting_)
        Touched(area.toAlignedRect());
}

void PictureBox::Touched(const QRect& pixels)
{
    if (painting_)
        return;
    // Pixels (10, 10) of 5 by 5 widen to (8, 8) of 9 by 9, then shift by the border to (10, 10) in
    // widget pixels.
    const QRect margin = pixels.adjusted(-2, -2, 2, 2);
    const QRect dirty = margin.translated(BorderWidth, BorderWidth).intersected(DrawingRect());
    // Most shapes of a card lie inside its box, marked already; marking each of them again cost
    // more than drawing them.
    if (marked_.contains(dirty))
        return;
    update(dirty);
    // Shapes come card by card, each card's box first: keep the latest area of about a card's
    // size, not the thin lines that stick out of it.
    const auto count = [](const QRect& rect) { return qint64{rect.width()} * rect.height(); };
    // With a card box of 70 by 100 marked (7000), a 3 by 100 line scores 1200 and leaves it, while
    // the next card's box replaces it; an empty mark counts 0, so any area replaces it.
    if (4 * count(dirty) >= count(marked_))
        marked_ = dirty;
}

void PictureBox::Clear()
{
    // The whole image is refilled and may be replaced by Backing.
    EndPainting();
    Backing().fill(ToQColor(backColor_));
    if (!painting_) {
        update();
        // With the whole area marked, shapes drawn after a clear skip their own updates.
        marked_ = DrawingRect();
    }
}

float PictureBox::ScaleWidth() const
{
    return static_cast<float>(DrawingRect().width());
}

float PictureBox::ScaleHeight() const
{
    return static_cast<float>(DrawingRect().height());
}

void PictureBox::SetDrawWidth(int width)
{
    drawWidth_ = width;
}

void PictureBox::SetForeColor(Color color)
{
    foreColor_ = color;
}

void PictureBox::SetFillColor(Color color)
{
    fillColor_ = color;
}

void PictureBox::SetFillStyle(FillStyle style)
{
    fillStyle_ = style;
}

Color PictureBox::BackColor() const
{
    return backColor_;
}

void PictureBox::Line(float x1, float y1, float x2, float y2)
{
    QPainter* const painting = Painter();
    if (painting == nullptr)
        return;
    QPainter& painter = *painting;
    // Horizontal or vertical only: a point has both equal, a diagonal neither.
    const bool straight = (x1 == x2) != (y1 == y2);
    const auto covered =
        straight && drawWidth_ == 1 && painterUnscaled_ ? CoveredPixels(x1, y1, x2, y2, 1, image_.rect()) : std::nullopt;
    if (covered) {
        // Filled without the pen, so the cached pen key still holds.
        painter.fillRect(*covered, ToQColor(foreColor_));
        Touched(*covered);
        return;
    }
    SetPen(foreColor_, drawWidth_, Qt::BevelJoin);
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    // Widened by the full width, more than the pen reaches, so the mark errs outwards.
    Touched(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized().adjusted(-drawWidth_, -drawWidth_, drawWidth_, drawWidth_));
}

void PictureBox::FilledBox(float x1, float y1, float x2, float y2, Color color)
{
    QPainter* const painting = Painter();
    if (painting == nullptr)
        return;
    QPainter& painter = *painting;
    // Interior and border share one colour, so the covered rectangle is the whole shape; only
    // widths 1 to 3 and boxes at least 2 pixels each way take the filled path.
    const bool checked = drawWidth_ >= 1 && drawWidth_ <= 3 && std::abs(x2 - x1) >= 2 && std::abs(y2 - y1) >= 2;
    const auto covered = checked && painterUnscaled_ ? CoveredPixels(x1, y1, x2, y2, drawWidth_, image_.rect()) : std::nullopt;
    if (covered) {
        painter.fillRect(*covered, ToQColor(color));
        Touched(*covered);
        return;
    }
    const QRectF box = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    // Mitred, as CoveredPixels assumes, so both paths give the same pixels.
    SetPen(color, drawWidth_, Qt::MiterJoin);
    SetBrush(true, color);
    painter.drawRect(box);
    Touched(box.adjusted(-drawWidth_, -drawWidth_, drawWidth_, drawWidth_));
}

void PictureBox::Circle(float cx, float cy, float radius, Color outline)
{
    QPainter* const painting = Painter();
    if (painting == nullptr)
        return;
    QPainter& painter = *painting;
    SetPen(outline, drawWidth_, Qt::BevelJoin);
    SetBrush(fillStyle_ == FillStyle::Solid, fillColor_);
    painter.drawEllipse(QPointF(cx, cy), radius, radius);
    const float reach = radius + static_cast<float>(drawWidth_);
    Touched(QRectF(cx - reach, cy - reach, 2 * reach, 2 * reach));
}

void PictureBox::Print(float x, float y, std::string_view text)
{
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QPainter* const painting = Painter();
    if (painting == nullptr)
        return;
    QPainter& painter = *painting;
    // Set on every call, so a change of the widget's font shows in the next text.
    painter.setFont(font());
    SetPen(foreColor_, 1, Qt::BevelJoin);
    const QFontMetricsF metrics(font());
    // drawText places the baseline: y 10 with ascent 12 draws at 22, putting the top at 10.
    painter.drawText(QPointF(x, y + metrics.ascent()), string);
    Touched(QRectF(x, y, metrics.horizontalAdvance(string), metrics.height()));
}

void PictureBox::SetMouseListener(MouseListener* listener)
{
    listener_ = listener;
}

MouseListener* PictureBox::GetMouseListener() const
{
    return listener_;
}

void PictureBox::SetPaintHook(std::function<void()> hook)
{
    paintHook_ = std::move(hook);
}

QRect PictureBox::OutlinePixels(float x1, float y1, float x2, float y2)
{
    // floor, not a cast, so -0.5 gives -1; an outline from 10.5 to 20 covers pixels 10 to 20.
    const auto pixel = [](float value) { return static_cast<int>(std::floor(value)); };
    return QRect(QPoint(pixel(std::min(x1, x2)), pixel(std::min(y1, y2))),
                 QPoint(pixel(std::max(x1, x2)), pixel(std::max(y1, y2))));
}

QRect PictureBox::FocusRingArea() const
{
    // Focus is checked at paint time instead, so focus changes update this same area.
    if (focusOutline_.isEmpty() || !focusRingShown_)
        return {};
    const int reach = FocusRingGap + FocusRingWidth;
    // An outline at (10, 10) of 50 by 70 gives (7, 7) of 56 by 76, then (9, 9) in widget pixels.
    return focusOutline_.adjusted(-reach, -reach, reach, reach).translated(BorderWidth, BorderWidth);
}

void PictureBox::SetFocusRing(const QRect& outline)
{
    if (outline == focusOutline_)
        return;
    // The old area is updated to erase the old ring, the new one to draw it.
    update(FocusRingArea());
    focusOutline_ = outline;
    update(FocusRingArea());
}

void PictureBox::ShowFocusRing()
{
    if (focusRingShown_)
        return;
    focusRingShown_ = true;
    update(FocusRingArea());
}

void PictureBox::PaintFocusRing(QPainter& painter) const
{
    const QRect ring = FocusRingArea();
    if (ring.isEmpty() || !hasFocus())
        return;
    const QColor highlight = palette().color(QPalette::Highlight);
    const QColor color = Reddish(highlight) ? QColor(FocusRingBlue) : highlight;
    // Keeps the ring off the border panel.
    painter.setClipRect(DrawingRect());
    const int w = FocusRingWidth;
    // Top and bottom span the full width; the sides fill only between them, so no corner is
    // painted twice.
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), w), color);
    painter.fillRect(QRect(ring.left(), ring.bottom() - w + 1, ring.width(), w), color);
    painter.fillRect(QRect(ring.left(), ring.top() + w, w, ring.height() - 2 * w), color);
    painter.fillRect(QRect(ring.right() - w + 1, ring.top() + w, w, ring.height() - 2 * w), color);
}

QPolygon PictureBox::PlayableMark(const QRect& outline)
{
    // Points down at the card from just above the focus ring's reach.
    const int x = outline.center().x() + BorderWidth;
    // Two pixels above the ring's outer edge: an outline top of 20 puts the tip at 17.
    const int tip = outline.top() + BorderWidth - FocusRingGap - FocusRingWidth - 2;
    // A downward triangle 14 pixels wide and 9 tall.
    return QPolygon({QPoint(x - 7, tip - 9), QPoint(x + 7, tip - 9), QPoint(x, tip)});
}

void PictureBox::SetPlayableMarks(const QList<QRect>& outlines)
{
    if (outlines == playable_)
        return;
    const auto repaint = [this](const QList<QRect>& marks) {
        for (const QRect& outline : marks)
            update(PlayableMark(outline).boundingRect().adjusted(-1, -1, 1, 1));
    };
    repaint(playable_);
    playable_ = outlines;
    repaint(playable_);
}

void PictureBox::PaintPlayableMarks(QPainter& painter) const
{
    if (playable_.isEmpty())
        return;
    painter.setClipRect(DrawingRect());
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(Qt::black);
    for (const QRect& outline : playable_)
        painter.drawPolygon(PlayableMark(outline));
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    // Marks after this point need fresh updates.
    marked_ = QRect();
    if (paintHook_) {
        // Drawing done by the hook skips its updates while this is set.
        painting_ = true;
        paintHook_();
        painting_ = false;
    }
    // Ends the painter so the image can be read.
    EndPainting();
    QPainter painter(this);
    const QRect inner = DrawingRect();
    const QRect dirty = event->rect().intersected(inner);
    const QImage& image = Backing();
    if (image.isNull()) {
        painter.fillRect(dirty, ToQColor(backColor_));
    } else if (!dirty.isEmpty()) {
        const qreal ratio = image.devicePixelRatio();
        // Dirty (12, 12) of 10 by 10 with the area at (2, 2) reads local (10, 10), at ratio 2
        // source (20, 20) of 20 by 20.
        const QRect local = dirty.translated(-inner.topLeft());
        const QRectF source(local.x() * ratio, local.y() * ratio, local.width() * ratio, local.height() * ratio);
        painter.drawImage(QRectF(dirty), image, source);
    }
    // The panel is drawn only when the event reaches past the drawing area.
    if (!inner.contains(event->rect()))
        qDrawShadePanel(&painter, rect(), palette(), true, BorderWidth);
    // Drawn over the copied image, so neither enters the image.
    PaintFocusRing(painter);
    PaintPlayableMarks(painter);
}

void PictureBox::Forward(QMouseEvent* event, MouseHandler handler, int buttons)
{
    if (listener_ == nullptr)
        return;
    // Shifted into drawing-area coordinates.
    const QPointF at = event->position() - QPointF(BorderWidth, BorderWidth);
    (listener_->*handler)(buttons, ShiftBits(event->modifiers()), static_cast<float>(at.x()),
                          static_cast<float>(at.y()));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    if (focusRingShown_) {
        // Updated before the flag drops, since FocusRingArea is empty once the ring is hidden.
        update(FocusRingArea());
        focusRingShown_ = false;
    }
    // button() is the one button that changed; moves report buttons(), all those held.
    Forward(event, &MouseListener::SurfaceMouseDown, ButtonBits(event->button()));
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    Forward(event, &MouseListener::SurfaceMouseMove, ButtonBits(event->buttons()));
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    Forward(event, &MouseListener::SurfaceMouseUp, ButtonBits(event->button()));
}

// Only the ring changes with the focus: the rest of the field looks the same either way.
void PictureBox::focusInEvent(QFocusEvent*)
{
    update(FocusRingArea());
}

void PictureBox::focusOutEvent(QFocusEvent*)
{
    update(FocusRingArea());
}

}  // namespace tessarin
