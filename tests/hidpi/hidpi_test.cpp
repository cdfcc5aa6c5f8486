// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "ModalAnswerer.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace tessarin::testing {
namespace {

// The only colours the field may show, compared without alpha.
constexpr QRgb Ground = 0xF0F0F0;
constexpr QRgb White = 0xFFFFFF;
constexpr QRgb Red = 0xFF0000;

struct ColourRun {
    QRgb colour;
    int length;
};

// The colours met walking `steps` device pixels from (x, y) by (dx, dy), as runs.
std::vector<ColourRun> RunsAcross(const QImage& image, int x, int y, int dx, int dy, int steps)
{
    // Twelve steps over 3 ground, 2 red and 7 white pixels give the three runs {ground, 3}, {red,
    // 2}, {white, 7}.
    std::vector<ColourRun> runs;
    for (int i = 0; i < steps; ++i, x += dx, y += dy) {
        const QRgb colour = image.pixel(x, y) & 0xFFFFFF;
        if (!runs.empty() && runs.back().colour == colour)
            ++runs.back().length;
        else
            runs.push_back({colour, 1});
    }
    return runs;
}

// Gives e.g. "f0f0f0x3 ff0000x2 ffffffx7 " for failure messages.
std::string Describe(const std::vector<ColourRun>& runs)
{
    std::string text;
    for (const ColourRun& run : runs)
        text += QString::number(run.colour, 16).toStdString() + "x" + std::to_string(run.length) + " ";
    return text;
}

// The main window at twice the pixel density, on the offscreen platform.
class HiDpi : public ::testing::Test, protected MainWindowFixture {
protected:
    // The window is built and shown in the constructor, before SetUp checks the pixel ratio.
    HiDpi() : MainWindowFixture(FixedClock{12}, 8)
    {
        Build();
        window->show();
    }
    void SetUp() override
    {
        ASSERT_EQ(qApp->devicePixelRatio(), 2.0) << "run with QT_SCALE_FACTOR=2, as CTest does";
    }

    // Right-presses at a widget point of the field; the values the box shows, or "" for none.
    // The button comes up over empty ground, so that no card is played.
    QString ValuesAt(QPoint at)
    {
        // said is cleared so back() holds only what this press brought up; the answerer is armed
        // only across the press, the moment a box opens.
        answerer_.said.clear();
        answerer_.Arm();
        QTest::mousePress(window->PicField, Qt::RightButton, {}, at);
        answerer_.Disarm();
        QTest::mouseRelease(window->PicField, Qt::RightButton, {}, OnField(200, 200));
        return answerer_.said.empty() ? QString() : answerer_.said.back();
    }

private:
    ModalAnswerer answerer_;
};

TEST_F(HiDpi, TheFieldIsBackedAtTwiceItsSize)
{
    ASSERT_EQ(window->PicField->devicePixelRatioF(), 2.0);
    const QImage& image = window->PicField->Image();
    // The backing image has twice the logical size in device pixels, while the scale width stays
    // at 869 logical units.
    EXPECT_EQ(image.size(), QSize(2 * 869, 2 * 501));
    EXPECT_EQ(window->PicField->ScaleWidth(), 869.0F);
}

TEST_F(HiDpi, AClickAtACardsCentreOrJustInsideItsEdgesReachesThatCard)
{
    const std::vector<CardEntry> cards = window->Table().Board().Cards();
    // The starting board holds 28 cards.
    ASSERT_EQ(cards.size(), 28U);
    for (const CardEntry& card : cards) {
        const Card values = card.Drawn();
        const QString expected = QString("%1:%2").arg(values.Left).arg(values.Right);
        const float midX = (card.X1 + card.X2) / 2;
        const float midY = (card.Y1 + card.Y2) / 2;
        // Five points per card: the centre and one unit inside each of its four edges.
        for (const QPoint at : {OnField(midX, midY), OnField(card.X1 + 1, midY), OnField(card.X2 - 1, midY),
                                OnField(midX, card.Y1 + 1), OnField(midX, card.Y2 - 1)})
            EXPECT_EQ(ValuesAt(at), expected) << "at " << at.x() << "," << at.y();
    }
    // A right-press on the empty centre opens no box, so the result is the empty string.
    EXPECT_EQ(ValuesAt(OnField(434, 250)), "") << "the empty centre";
    // The count is still 28 after all the right-presses, so none of them played a card.
    EXPECT_EQ(window->Table().Board().Cards().size(), 28U) << "a card was played";
}

TEST_F(HiDpi, APlayedCardIsTheOneClicked)
{
    const HandSlot fourth = window->Table().State().Hand(Player::Human, 4);
    // Left-clicks the human's fourth card inside its area; after this the human no longer owns it,
    // and a right-press at the centre shows that card's values.
    QTest::mouseClick(window->PicField, Qt::LeftButton, {}, OnField(412 + 20, 391 + 50));
    EXPECT_FALSE(window->Model().OwnsCard(Player::Human, {fourth.Left, fourth.Right}));
    EXPECT_EQ(ValuesAt(OnField(434.5F, 250.5F)), QString("%1:%2").arg(fourth.Left).arg(fourth.Right));
}

TEST_F(HiDpi, CardOutlinesAreOneDevicePixelPairWithoutBlur)
{
    const QImage& image = window->PicField->Image();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb colour = image.pixel(x, y) & 0xFFFFFF;
            // Every pixel is one of the three colours, so no blending from anti-aliasing appears
            // anywhere.
            ASSERT_TRUE(colour == Ground || colour == White || colour == Red)
                << "colour " << std::hex << colour << " at " << std::dec << x << "," << y;
        }
    }
    // Across each edge at its middle, from 3 pixels outside to 3 inside: ground, two red, card.
    for (const CardEntry& card : window->Table().Board().Cards()) {
        // Logical card edges are doubled to device pixels; the middle is moved 3 pixels on each
        // axis.
        const int x1 = static_cast<int>(2 * card.X1);
        const int y1 = static_cast<int>(2 * card.Y1);
        const int x2 = static_cast<int>(2 * card.X2);
        const int y2 = static_cast<int>(2 * card.Y2);
        const int midX = (x1 + x2) / 2 + 3;
        const int midY = (y1 + y2) / 2 + 3;
        // Each walk starts 6 pixels outside an edge and takes 12 steps inward: with y1 = 100 the
        // top walk covers rows 94 to 105.
        const std::vector<std::vector<ColourRun>> edges{
            RunsAcross(image, midX, y1 - 6, 0, 1, 12), RunsAcross(image, midX, y2 + 6, 0, -1, 12),
            RunsAcross(image, x1 - 6, midY, 1, 0, 12), RunsAcross(image, x2 + 6, midY, -1, 0, 12)};
        for (const std::vector<ColourRun>& runs : edges) {
            ASSERT_GE(runs.size(), 3U) << Describe(runs);
            EXPECT_EQ(runs[0].colour, Ground) << Describe(runs);
            EXPECT_EQ(runs[1].colour, Red) << Describe(runs);
            // The outline is red exactly 2 device pixels thick, between ground outside and white
            // inside.
            EXPECT_EQ(runs[1].length, 2) << Describe(runs);
            EXPECT_EQ(runs[2].colour, White) << Describe(runs);
        }
    }
}

}  // namespace
}  // namespace tessarin::testing
