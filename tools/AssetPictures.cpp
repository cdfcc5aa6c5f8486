// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AssetPictures.h"

#include "CardEntry.h"
#include "clsCard.h"
#include "Prompter.h"
#include "ImageSurface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace tessarin::tools {
namespace {

// The board reports drawing errors through message boxes; here one ends the tool.
class ThrowingPrompter final : public Prompter {
public:
    void MsgBox(std::string_view text) override { throw std::runtime_error("card drawing failed: " + std::string(text)); }
    std::string InputBox(std::string_view, std::string_view, std::string_view) override { return {}; }
};

struct CardSpec {
    std::int32_t orientation;
    float x;
    float y;
    std::uint8_t left;
    std::uint8_t right;
    bool faceUp;
};

void DrawCards(Surface& surface, std::initializer_list<CardSpec> cards)
{
    ThrowingPrompter prompter;
    clsCard board(prompter);
    board.hImage(&surface);
    for (const CardSpec& card : cards) {
        board.Orientation(card.orientation);
        board.PosX(card.x);
        board.PosY(card.y);
        board.LeftValue(card.left);
        board.RightValue(card.right);
        if (card.faceUp)
            board.ShowFace();
        else
            board.ShowBack();
    }
    board.hImage(nullptr);
}

// Draws the 5|5 card filling `area` of `image` (twice as wide as high), the red of the board
// turned black.
void DrawIconCard(QImage& image, QRect area)
{
    // A card spans 0..100 by 0..40 board units, both ends included; the pen is as wide as one
    // board unit scaled, and the outermost lines lie just inside the area.
    const double scale = std::min((area.width() - 1) / 100.0, (area.height() - 1) / 40.0);
    const int pen = std::max(1, static_cast<int>(std::lround(scale)));
    ImageSurface::Mapping mapping;
    mapping.scaleX = (area.width() - pen) / 100.0;
    mapping.scaleY = (area.height() - pen) / 40.0;
    mapping.offsetX = area.left() + (pen - 1) / 2.0;
    mapping.offsetY = area.top() + (pen - 1) / 2.0;
    // The board's left edge runs one unit past the top; the icon keeps to the card.
    mapping.clip = area;
    ImageSurface surface(image, mapping, colors::White, true);
    RecolouredSurface ink(surface, colors::Red, colors::Black);
    DrawCards(ink, {{Lying, 0, 0, 5, 5, true}});
}

}  // namespace

QImage DrawCardIcon(int width)
{
    QImage image(width, width / 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    DrawIconCard(image, image.rect());
    return image;
}

QImage DrawSquareIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const int height = size / 2;
    DrawIconCard(image, QRect(0, (size - height) / 2, size, height));
    return image;
}

namespace {

// `text` in lines no wider than `width` in `metrics`, broken at spaces, at most `most` of them;
// empty when it needs more.
QStringList Lines(const QFontMetricsF& metrics, const QString& text, qreal width, int most)
{
    QStringList lines;
    QString line;
    for (const QString& word : text.split(u' ')) {
        const QString longer = line.isEmpty() ? word : line + u' ' + word;
        if (metrics.horizontalAdvance(longer) <= width || line.isEmpty()) {
            line = longer;
            continue;
        }
        lines << line;
        line = word;
    }
    lines << line;
    for (const QString& each : lines)
        if (metrics.horizontalAdvance(each) > width)
            return {};
    return lines.size() <= most ? lines : QStringList();
}

// Draws `text` from `baseline` in `font` within `right`: on one line, or on up to `most` lines,
// and in a smaller font only where even those would not hold it.
void DrawText(QPainter& painter, QFont font, const QString& text, QPointF baseline, qreal right, int most)
{
    QStringList lines;
    for (; lines.isEmpty() && font.pixelSize() > 8; font.setPixelSize(font.pixelSize() - 1))
        lines = Lines(QFontMetricsF(font), text, right - baseline.x(), most);
    font.setPixelSize(font.pixelSize() + 1);
    if (lines.isEmpty())
        lines << text;
    painter.setFont(font);
    const qreal step = QFontMetricsF(font).lineSpacing();
    for (const QString& line : lines) {
        painter.drawText(baseline, line);
        baseline.ry() += step;
    }
}

}  // namespace

QImage DrawNotice(const QString& tagline, const QString& rule)
{
    QImage image(NoticeWidth, NoticeHeight, QImage::Format_RGB32);
    {
        QPainter painter(&image);
        QLinearGradient baize(0, 0, 0, NoticeHeight);
        baize.setColorAt(0, QColor(0x17, 0x6b, 0x3a));
        baize.setColorAt(1, QColor(0x0b, 0x45, 0x24));
        painter.fillRect(image.rect(), baize);
        painter.setPen(QPen(QColor(0xd9, 0xb4, 0x4a), 3));
        painter.drawRect(QRectF(7.5, 7.5, NoticeWidth - 16, NoticeHeight - 16));
    }

    ImageSurface surface(image, {}, 0x0b4524);
    // A computer's hand face down, a short chain with a double crosswise, and the player's hand.
    DrawCards(surface, {
                           {Lying, 660, 28, 0, 0, false},
                           {Lying, 765, 28, 0, 0, false},
                           {Lying, 870, 28, 0, 0, false},
                           {Lying, 600, 118, 6, 4, true},
                           {Standing, 705, 88, 4, 4, true},
                           {Lying, 750, 118, 4, 1, true},
                           {Lying, 855, 118, 1, 3, true},
                           {Lying, 660, 205, 2, 6, true},
                           {Lying, 765, 205, 0, 5, true},
                           {Lying, 870, 205, 3, 3, true},
                       });

    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QFont title(QStringLiteral("DejaVu Serif"));
    title.setPixelSize(84);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(0, 0, 0, 110));
    painter.drawText(QPointF(83, 143), QStringLiteral("Tessarin"));
    painter.setPen(QColor(0xfb, 0xf7, 0xea));
    painter.drawText(QPointF(80, 140), QStringLiteral("Tessarin"));

    // Each sentence ends short of the first card beside it: the standing one, then the player's hand.
    QFont subtitle(QStringLiteral("DejaVu Sans"));
    subtitle.setPixelSize(22);
    painter.setPen(QColor(0xd9, 0xb4, 0x4a));
    DrawText(painter, subtitle, tagline, QPointF(84, 182), 697, 1);
    // Two lines fit above the frame.
    subtitle.setPixelSize(17);
    painter.setPen(QColor(0xe8, 0xf0, 0xe8));
    DrawText(painter, subtitle, rule, QPointF(84, 214), 652, 2);
    return image;
}

}  // namespace tessarin::tools
