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

    // Every label inside its place, left of the next one; each shows its caption whole or elided,
    // and a screen reader hears it whole. The status heard.
    QString ExpectInPlaces() const
    {
        const QWidget* order[] = {window->lStatus, window->lTail, window->rTail, window->cmdPass};
        for (int i = 0; i + 1 < 4; ++i)
            EXPECT_LT(order[i]->geometry().right(), order[i + 1]->x()) << "place " << i << " runs into the next one";
        ExpectWholeOrElided(window->lTail, QStringLiteral("LeftTail:"));
        ExpectWholeOrElided(window->rTail, QStringLiteral("RightTail:"));
        return ExpectWholeOrElided(window->lStatus, QStringLiteral("Status"));
    }

    // Whole, or its words elided or dropped before a value kept whole (what follows the colon).
    static QString ExpectWholeOrElided(QLabel* label, const QString& start)
    {
        const QString heard = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        EXPECT_TRUE(heard.startsWith(start)) << heard.toStdString();
        const QString shown = label->text();
        if (shown != heard) {
            const qsizetype colon = heard.lastIndexOf(u':');
            const QString value = colon < 0 ? QString() : heard.mid(colon + 1).trimmed();
            EXPECT_TRUE(shown.endsWith(value)) << shown.toStdString() << " hides the value of " << heard.toStdString();
            const QString words = shown.chopped(value.size()).trimmed();
            EXPECT_TRUE(words.isEmpty() || (words.endsWith(QChar(0x2026)) && heard.startsWith(words.chopped(1))))
                << shown.toStdString() << " for " << heard.toStdString();
        }
        return heard;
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
    ExpectInPlaces();
    QTest::mouseClick(window->PicField, Qt::LeftButton, {},
                      QPoint(277 + 20 + PictureBox::BorderWidth, 391 + 50 + PictureBox::BorderWidth));
    // On to Computer2's turn, the widest status.
    QStringList statuses{ExpectInPlaces()};
    for (int tick = 0; tick < 4 && statuses.constLast() != u"Status: Computer2"; ++tick) {
        window->Table().Timer1_Timer();
        statuses << ExpectInPlaces();
    }
    EXPECT_EQ(statuses.constLast(), QStringLiteral("Status: Computer2")) << statuses.join(" | ").toStdString();
    if (GetParam() == 0) {
        EXPECT_EQ(window->lStatus->text(), statuses.constLast()) << "elided at the default font";
    }
}

// 0: the default font; 14 and 18 pt: large desktop fonts; 28 pt: more than a place can hold.
INSTANTIATE_TEST_SUITE_P(Fonts, LabelPlaces, ::testing::Values(0, 14, 18, 28));

}  // namespace
}  // namespace tessarin::testing
