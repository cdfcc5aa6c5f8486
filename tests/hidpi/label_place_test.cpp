// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FindScoreWindow.h"
#include "FixedClock.h"
#include "ModalAnswerer.h"
#include "SeededRandom.h"
#include "frmMain.h"
#include "PictureBox.h"
#include "Module1.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tessarin::testing {
namespace {

// The status and tail labels under desktop fonts of several sizes, at the scale CTest gives: each
// stays in its place, left of the next one, its caption whole or elided with the whole one read
// out to a screen reader.
class LabelPlaces : public ::testing::TestWithParam<int> {
protected:
    LabelPlaces() : defaultFont_(QApplication::font()), answerer_([](QWidget* box) { box->close(); })
    {
        if (GetParam() > 0) {
            QFont font = defaultFont_;
            font.setPointSize(GetParam());
            QApplication::setFont(font);
        }
        answerer_.Arm();
        window = new frmMain(module, clock, random);
        window->Timer1->stop();
        window->show();
    }
    ~LabelPlaces() override
    {
        delete window.data();
        delete FindScoreWindow();
        QApplication::setFont(defaultFont_);
    }

    // Every label inside its place; `captions` are what they say, whole.
    void ExpectInPlaces(const QString& status, const QString& left, const QString& right) const
    {
        const QWidget* order[] = {window->lStatus, window->lTail, window->rTail, window->cmdPass};
        for (int i = 0; i + 1 < 4; ++i)
            EXPECT_LT(order[i]->geometry().right(), order[i + 1]->x())
                << order[i]->metaObject()->className() << " " << i << " runs into the next one";
        ExpectCaption(window->lStatus, status);
        ExpectCaption(window->lTail, left);
        ExpectCaption(window->rTail, right);
    }

    QString LeftTail() const { return QStringLiteral("LeftTail: %1").arg(window->Table().State().LeftTail); }
    QString RightTail() const { return QStringLiteral("RightTail: %1").arg(window->Table().State().RightTail); }

    static void ExpectCaption(const QLabel* label, const QString& whole)
    {
        const QString heard = QAccessible::queryAccessibleInterface(const_cast<QLabel*>(label))->text(QAccessible::Name);
        EXPECT_EQ(heard, whole);
        if (label->text() == whole)
            return;
        ASSERT_TRUE(label->text().endsWith(QChar(0x2026))) << label->text().toStdString();
        EXPECT_TRUE(whole.startsWith(label->text().chopped(1))) << label->text().toStdString();
    }

    Module1 module;
    FixedClock clock{12};
    SeededRandom random{8};
    QPointer<frmMain> window;

private:
    QFont defaultFont_;
    ModalAnswerer answerer_;
};

TEST_P(LabelPlaces, StayInTheirPlacesThroughTheFirstTurns)
{
    ExpectInPlaces(QStringLiteral("Status"), QStringLiteral("LeftTail:"), QStringLiteral("RightTail:"));
    QTest::mouseClick(window->PicField, Qt::LeftButton, {},
                      QPoint(277 + 20 + PictureBox::BorderWidth, 391 + 50 + PictureBox::BorderWidth));
    ASSERT_EQ(window->Table().State().Turn, Player::Computer1);
    ExpectInPlaces(QStringLiteral("Status: Computer1"), LeftTail(), RightTail());
    // Computer2's turn is the widest status.
    window->Table().Timer1_Timer();
    ASSERT_EQ(window->Table().State().Turn, Player::Computer2);
    ExpectInPlaces(QStringLiteral("Status: Computer2"), LeftTail(), RightTail());
}

// 0: the default font; 14 pt: a large desktop font; 28 pt: more than a place can hold.
INSTANTIATE_TEST_SUITE_P(Fonts, LabelPlaces, ::testing::Values(0, 14, 28));

}  // namespace
}  // namespace tessarin::testing
