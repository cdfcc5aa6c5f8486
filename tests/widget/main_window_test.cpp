// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FindScoreWindow.h"
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"

#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tessarin::testing {
namespace {

// Builds the window before each test, so the tests can look at it before Show.
class MainWindowTest : public ::testing::Test, protected MainWindowFixture {
protected:
    MainWindowTest() : MainWindowFixture(FixedClock{11}, 11) { Build(); }
};

TEST_F(MainWindowTest, LaysOutTheWindowAsDesigned)
{
    Show();
    EXPECT_EQ(window->windowTitle(), "Tessarin");
    // The field is 873 by 505 at (8, 8); its scale is 4 smaller each way, 869 by 501.
    EXPECT_EQ(window->centralWidget()->size(), QSize(886, 545));
    EXPECT_EQ(window->PicField->geometry(), QRect(8, 8, 873, 505));
    EXPECT_EQ(window->PicField->ScaleWidth(), 869.0F);
    EXPECT_EQ(window->PicField->ScaleHeight(), 501.0F);
    EXPECT_EQ(window->lStatus->pos(), QPoint(8, 520));
    EXPECT_EQ(window->lTail->pos(), QPoint(192, 520));
    EXPECT_EQ(window->rTail->pos(), QPoint(336, 520));
    EXPECT_EQ(window->cmdPass->geometry(), QRect(528, 520, 81, 25));
    EXPECT_EQ(window->lStatus->text(), "Status");
    EXPECT_EQ(window->lTail->text(), "LeftTail:");
    EXPECT_EQ(window->rTail->text(), "RightTail:");
    EXPECT_EQ(window->cmdPass->text(), "Pass");
    EXPECT_TRUE(window->cmdPass->isEnabled());
    EXPECT_EQ(window->Timer1->interval(), 1000);
    EXPECT_EQ(window->Timer1->timerType(), Qt::PreciseTimer) << "a coarse timer drifts by up to 5%";
    EXPECT_TRUE(window->Timer1->isActive());

    const auto titles = window->menuBar()->actions();
    ASSERT_EQ(titles.size(), 2);
    EXPECT_EQ(titles[0]->text(), "Game");
    EXPECT_EQ(titles[1]->text(), "Score");
    // Score is a top-level item with no menu; triggering it opens the score window.
    EXPECT_EQ(titles[1]->menu(), nullptr);
    const auto items = titles[0]->menu()->actions();
    // Seven items, counting the two separators.
    ASSERT_EQ(items.size(), 7);
    EXPECT_EQ(items[0]->text(), "New");
    EXPECT_EQ(items[0]->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_TRUE(items[1]->isSeparator());
    EXPECT_EQ(items[2]->text(), "Computers' pace");
    ASSERT_NE(items[2]->menu(), nullptr);
    const auto paces = items[2]->menu()->actions();
    ASSERT_EQ(paces.size(), 3);
    EXPECT_EQ(paces[0]->text(), "Slow");
    EXPECT_EQ(paces[1]->text(), "Normal");
    EXPECT_TRUE(paces[1]->isChecked());
    EXPECT_EQ(paces[2]->text(), "Fast");
    EXPECT_EQ(items[3]->text(), "Show playable cards");
    EXPECT_FALSE(items[3]->isChecked());
    EXPECT_TRUE(items[4]->isSeparator());
    EXPECT_EQ(items[5]->text(), "Statistics");
    EXPECT_EQ(items[6]->text(), "Exit");
}

TEST_F(MainWindowTest, TheFirstDealIsDrawnBeforeTheWindowIsShown)
{
    const QImage& image = window->PicField->Image();
    // Without Show, all 28 cards are already on the board and drawn into the backing image.
    EXPECT_EQ(window->Table().Board().Cards().size(), 28U);
    EXPECT_EQ(image.pixel(277, 391) & 0xFFFFFF, 0xFF0000U);  // the human's first card's corner
    EXPECT_EQ(image.pixel(759 + 2, 93 + 2) & 0xFFFFFF, 0xFFFFFFU);  // between the back's grid lines
    EXPECT_EQ(image.pixel(400, 250) & 0xFFFFFF, 0xF0F0F0U);
}

TEST_F(MainWindowTest, ClickingAHumanCardPlaysItToTheCentre)
{
    Show();
    const HandSlot first = window->Table().State().Hand(Player::Human, 1);
    // (277, 391) is the corner of the human's first card, so adding (20, 50) lands inside it.
    QTest::mouseClick(window->PicField, Qt::LeftButton, {}, OnField(277 + 20, 391 + 50));
    const CardEntry& placed = window->Table().Board().Cards().back();
    // A Value is Left * 10 + Right, and the first card played lands at the centre place (384.5,
    // 230.5).
    EXPECT_EQ(placed.Value, first.Left * 10 + first.Right);
    EXPECT_EQ(placed.X1, 384.5F);
    EXPECT_EQ(placed.Y1, 230.5F);
    EXPECT_EQ(window->Table().State().Turn, Player::Computer1);
    EXPECT_FALSE(window->cmdPass->isEnabled());
    EXPECT_EQ(window->lTail->text(), QString("LeftTail: %1").arg(first.Left));
    EXPECT_EQ(window->rTail->text(), QString("RightTail: %1").arg(first.Right));
    const QImage& image = window->PicField->Image();
    // The hand's old place now shows the ground colour F0F0F0, as at (400, 250) before any move.
    EXPECT_EQ(image.pixel(290, 400) & 0xFFFFFF, 0xF0F0F0U);  // the hand's place is empty
    EXPECT_EQ(image.pixel(434, 235) & 0xFFFFFF, 0xFF0000U);  // the divider of the placed card
}

TEST_F(MainWindowTest, F2DealsANewGame)
{
    Show();
    QTest::mouseClick(window->PicField, Qt::LeftButton, {}, OnField(277 + 20, 391 + 50));
    ASSERT_NE(window->Table().State().LeftTail, EmptyChain);
    QTest::keyClick(window, Qt::Key_F2);
    // F2 empties the chain, deals 28 cards again, and the centre pixel turns back to the ground
    // colour.
    EXPECT_EQ(window->Table().State().LeftTail, EmptyChain);
    EXPECT_EQ(window->Table().Board().Cards().size(), 28U);
    EXPECT_EQ(window->PicField->Image().pixel(434, 235) & 0xFFFFFF, 0xF0F0F0U);
}

TEST_F(MainWindowTest, RightButtonShowsTheCardsValuesInAPlainBox)
{
    Show();
    const HandSlot card = window->Table().State().Hand(Player::Computer1, 3);
    QString shown;
    ModalAnswerer answerer([&shown](QWidget* box) {
        if (auto* message = qobject_cast<QMessageBox*>(box)) {
            // Joins title, text and icon number; icon 0 is QMessageBox::NoIcon, so the box is
            // plain.
            shown = message->windowTitle() + "|" + message->text() + "|" + QString::number(message->icon());
            message->accept();
        }
    });
    answerer.Arm();
    // (759, 183) plus (50, 20) lands inside Computer1's third card; a press alone shows the box.
    QTest::mousePress(window->PicField, Qt::RightButton, {}, OnField(759 + 50, 183 + 20));
    EXPECT_EQ(shown, QString("Tessarin|%1:%2|0").arg(card.Left).arg(card.Right));
    EXPECT_EQ(answerer.Answered(), 1);
    // Once the box is answered, the gate no longer reports a box open.
    EXPECT_FALSE(window->Table().Gate().BoxOpen());
}

TEST_F(MainWindowTest, ScoreMenuOpensOneScoreWindow)
{
    Show();
    window->mnScore->trigger();
    QPointer<frmScore> first = FindScoreWindow();
    ASSERT_NE(first, nullptr);
    // A second trigger returns the same window and opens no other.
    window->mnScore->trigger();
    EXPECT_EQ(FindScoreWindow(), first);
    EXPECT_TRUE(first->isVisible());
}

}  // namespace
}  // namespace tessarin::testing
