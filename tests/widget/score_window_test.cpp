// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DestroyedByAnotherClient.h"
#include "FindScoreWindow.h"
#include "GameTexts.h"
#include "PictureBox.h"
#include "Module1.h"
#include "ScoreWindowHolder.h"
#include "WindowDestroyWatch.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

namespace tessarin::testing {
namespace {

class ScoreWindowTest : public ::testing::Test {
protected:
    // delete on a null pointer does nothing, so this is harmless when a test has already closed
    // the window.
    ~ScoreWindowTest() override { delete FindScoreWindow(); }

    // Open shows the window through the holder, then forces one paint, so the picture's image
    // holds the drawn table before any pixel is read.
    frmScore& Open()
    {
        holder.Show();
        frmScore* window = FindScoreWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        window->Picture().grab();  // a paint, as the screen would ask for
        return *window;
    }

    // Text is smoothed, so a glyph shows as shades of its colour on white.
    bool AnyPixel(frmScore& window, QRect area, QRgb colour)
    {
        // Both area edges are inclusive. Only pure red or pure blue is recognised, so any other
        // colour argument always returns false.
        const QImage& image = window.Picture().Image();
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                const bool redInk = qRed(pixel) > 160 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
                const bool blueInk = qBlue(pixel) > 160 && qRed(pixel) < 100 && qGreen(pixel) < 100;
                // The thresholds accept the smoothed shades of a glyph, not just its exact ink
                // colour.
                if ((colour == 0xFF0000 && redInk) || (colour == 0x0000FF && blueInk))
                    return true;
            }
        }
        return false;
    }

    Module1 module;
    // The holder takes the module, which is declared first, so it is built before the holder
    // receives it.
    ScoreWindowHolder holder{module, GameTexts::ScoreTable()};
};

TEST_F(ScoreWindowTest, IsOneFixedToolWindowOfTheRightSize)
{
    module.GameNo = 1;
    frmScore& window = Open();
    EXPECT_EQ(window.windowTitle(), "Score");
    EXPECT_EQ(window.size(), QSize(656, 220));
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::Tool));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.Picture().geometry(), QRect(8, 8, 633, 193));
    // A second Show with the window open must reuse it, not create another.
    holder.Show();
    EXPECT_EQ(FindScoreWindow(), &window);
}

TEST_F(ScoreWindowTest, EveryPaintDrawsTheTableAsItIsNow)
{
    module.GameNo = 1;
    frmScore& window = Open();
    const QRgb blue = 0x0000FF;
    const QRgb red = 0xFF0000;
    EXPECT_EQ(window.Picture().Image().pixel(300, 10) & 0xFFFFFF, blue);
    EXPECT_EQ(window.Picture().Image().pixel(300, 80) & 0xFFFFFF, blue);
    EXPECT_FALSE(AnyPixel(window, QRect(110, 62, 40, 16), red));

    // Game 1's scores are filled in and GameNo moves to 2. Red ink should then appear in the first
    // score column (x 110 to 149, y 62 to 77), with blue in the row 30 pixels below, while the
    // column at x 160 stays free of red.
    module.Score(Player::Human, 1) = Result{0};
    module.Score(Player::Computer1, 1) = Result{7};
    module.GameNo = 2;
    holder.Show();  // already open: it shows the new column all the same
    // The window is already open, so a fresh grab is what makes it repaint with the new table.
    window.Picture().grab();
    EXPECT_TRUE(AnyPixel(window, QRect(110, 62, 40, 16), red));
    EXPECT_TRUE(AnyPixel(window, QRect(110, 92, 40, 16), blue));
    EXPECT_FALSE(AnyPixel(window, QRect(160, 62, 40, 16), red));
}

TEST_F(ScoreWindowTest, ClosingDestroysItAndTheNextShowMakesANewOne)
{
    module.GameNo = 1;
    QPointer<frmScore> first = &Open();
    first->close();
    // The window's deletion is deferred. Flushing DeferredDelete events is what makes the QPointer
    // null and leaves nothing for FindScoreWindow to return.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(FindScoreWindow(), nullptr);
    Open();
    EXPECT_NE(FindScoreWindow(), nullptr);
}

// Another program destroyed the window, and "Score" came in the same batch of events, before the
// program's own close of the lost window: a new window shows.
TEST_F(ScoreWindowTest, ShowingAfterTheWindowWasDestroyedMakesANewOne)
{
    module.GameNo = 1;
    // The watch stays alive for the whole test, across the destroy and the re-show.
    const WindowDestroyWatch watch;
    QPointer<frmScore> lost = &Open();
    DestroyedByAnotherClient(*lost);
    // Show is requested before the pending events run, so it arrives ahead of the program's own
    // close of the lost window.
    holder.Show();
    QCoreApplication::processEvents();
    // Deferred deletes are flushed after the other events, so the lost window is really gone
    // before the new one is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(lost.isNull());
    const frmScore* shown = FindScoreWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
}

}  // namespace
}  // namespace tessarin::testing
