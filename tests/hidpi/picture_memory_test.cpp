// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PictureBox.h"

#include <QImage>
#include <QTemporaryFile>

#include <gtest/gtest.h>

#include <cstdio>

#include <unistd.h>

namespace tessarin::testing {
namespace {

constexpr Color Ground = 0xF0F0F0;

// What the code under test writes to standard error meanwhile.
class StandardError {
public:
    StandardError()
    {
        file_.open();
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~StandardError() { Restore(); }

    QString Text()
    {
        Restore();
        file_.seek(0);
        return QString::fromLocal8Bit(file_.readAll());
    }

private:
    void Restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }

    QTemporaryFile file_;
    int saved_ = -1;
};

void DrawACard(PictureBox& field)
{
    field.SetDrawWidth(1);
    field.FilledBox(10, 10, 60, 35, colors::White);
    field.Line(10, 10, 60, 10);
    field.Line(35, 10, 35, 35);
    field.SetFillStyle(FillStyle::Solid);
    field.Circle(20, 20, 3, 0xFF0000);
    field.Print(40, 15, "6");
}

// At 8 device pixels to a pixel a field 10 million pixels wide needs an image wider than any
// QImage: it cannot be had, as one of several gigabytes cannot on a machine without the memory.
// Drawing then does nothing and the field paints its ground; one line on standard error says
// why; at a size that fits the field draws again.
TEST(PictureMemory, AnImageTooLargeDrawsNothingAndSaysSoOnce)
{
    ASSERT_EQ(qRound(PictureBox(Ground).devicePixelRatioF()), 8) << "run with QT_SCALE_FACTOR=8";
    PictureBox field(Ground);
    field.resize(10'000'000, 40);
    StandardError errors;
    field.Clear();
    DrawACard(field);
    DrawACard(field);
    EXPECT_TRUE(field.Image().isNull());
    QImage shown(60, 40, QImage::Format_RGB32);
    shown.fill(Qt::black);
    field.render(&shown, QPoint(), QRegion(0, 0, 60, 40));
    const QString told = errors.Text();
    EXPECT_EQ(told.count(u'\n'), 1) << told.toStdString();
    EXPECT_TRUE(told.startsWith(QStringLiteral("tessarin: the field's picture of 79999968 x 288 pixels is too large "
                                               "for memory")))
        << told.toStdString();
    EXPECT_EQ(shown.pixel(30, 20) & 0xFFFFFF, Ground) << "inside the border the ground shows";

    field.resize(100, 50);
    DrawACard(field);
    const QImage image = field.Image();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixel(8 * 25, 8 * 30) & 0xFFFFFF, colors::White) << "the card is drawn again";
}

}  // namespace
}  // namespace tessarin::testing
