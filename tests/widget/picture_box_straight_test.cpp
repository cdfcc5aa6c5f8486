// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureBox.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace tessarin::testing {
namespace {

constexpr Color Ground = 0xF0F0F0;

struct Shape {
    bool box;
    float x1, y1, x2, y2;
    int width;
};

std::string Describe(const Shape& shape)
{
    std::ostringstream text;
    text << (shape.box ? "box " : "line ") << shape.x1 << "," << shape.y1 << " to " << shape.x2 << "," << shape.y2
         << " width " << shape.width;
    return text.str();
}

// What a plain aliased painter makes of the shape, with the pens the picture box strokes it with.
QImage Painted(const Shape& shape, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(QColor::fromRgb(Ground));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (shape.box) {
        painter.setPen(QPen(Qt::blue, shape.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::blue);
        painter.drawRect(QRectF(QPointF(shape.x1, shape.y1), QPointF(shape.x2, shape.y2)).normalized());
    } else {
        painter.setPen(QPen(Qt::red, shape.width, Qt::SolidLine, Qt::SquareCap));
        painter.drawLine(QPointF(shape.x1, shape.y1), QPointF(shape.x2, shape.y2));
    }
    return image;
}

// Straight lines and boxes are filled as the rectangle of pixels a painter would cover. Random
// shapes on a small field, mostly on the grid of sixteenths where that shortcut applies, some off
// it, some slanted, tiny or reaching past the edges where the painter must draw them itself.
TEST(PictureBoxStraightShapes, CoverExactlyThePixelsAPainterCovers)
{
    std::mt19937 random(5);
    auto coordinate = [&](float limit) {
        const float value = std::uniform_real_distribution<float>(-6, limit + 6)(random);
        return random() % 3 == 0 ? value : std::round(value * 16) / 16;
    };
    for (int round = 0; round < 3000; ++round) {
        Shape shape{round % 2 == 0, coordinate(60), coordinate(40), coordinate(60), coordinate(40),
                    1 + static_cast<int>(random() % 3)};
        if (!shape.box && random() % 8 != 0) {
            if (random() % 2 == 0)
                shape.x2 = shape.x1;
            else
                shape.y2 = shape.y1;
        }
        PictureBox field(Ground);
        field.resize(60 + 2 * PictureBox::BorderWidth, 40 + 2 * PictureBox::BorderWidth);
        field.SetDrawWidth(shape.width);
        field.SetForeColor(colors::Red);
        if (shape.box)
            field.FilledBox(shape.x1, shape.y1, shape.x2, shape.y2, colors::Blue);
        else
            field.Line(shape.x1, shape.y1, shape.x2, shape.y2);
        const QImage& drawn = field.Image();
        const QImage expected = Painted(shape, drawn.size());
        ASSERT_TRUE(drawn == expected) << Describe(shape);
    }
}

}  // namespace
}  // namespace tessarin::testing
