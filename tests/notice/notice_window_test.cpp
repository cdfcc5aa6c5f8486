// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedClock.h"
#include "ModalAnswerer.h"
#include "Assets.h"
#include "pic.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace tessarin::testing {
namespace {

// The 997 by 271 picture plus a 2-pixel border on each side gives 1001 by 275; equal minimum and
// maximum sizes mean the window cannot be resized away from it.
TEST(NoticeWindow, IsExactlyTheImageControlAtTheTopLeft)
{
    pic notice;
    notice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice));

    EXPECT_EQ(notice.size(), QSize(1001, 275));
    EXPECT_EQ(notice.minimumSize(), QSize(1001, 275));
    EXPECT_EQ(notice.maximumSize(), QSize(1001, 275));
    EXPECT_EQ(notice.Image1->geometry(), QRect(0, 0, 1001, 275));
    // The picture at its natural size inside the 2-pixel border, no gap around it.
    EXPECT_EQ(notice.Image1->contentsRect(), QRect(2, 2, 997, 271));
    const QPixmap picture = notice.Image1->pixmap();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(997, 271));
}

// The grab includes the X button, so the sample points avoid its rectangle at 24,16 sized 33 by
// 25; 996,270 is the picture's last pixel.
TEST(NoticeWindow, ShowsThePictureFromItsTopLeftCorner)
{
    pic notice;
    notice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice));
    const QImage shown = notice.grab().toImage();
    const QImage picture = notice.Image1->pixmap().toImage();
    // Away from the button: the picture's pixels sit two pixels in from the window's corner.
    for (const QPoint at : {QPoint(0, 60), QPoint(100, 100), QPoint(996, 270), QPoint(500, 0), QPoint(700, 150)})
        EXPECT_EQ(shown.pixel(at + QPoint(2, 2)), picture.pixel(at)) << at.x() << "," << at.y();
}

TEST(NoticeWindow, HasNoTitleBarNoTaskBarEntryAndIsCentred)
{
    pic notice;
    EXPECT_EQ(notice.windowType(), Qt::Tool);  // a tool window has no task-bar entry
    EXPECT_TRUE(notice.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(notice.windowTitle().isEmpty());
    notice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice));
    const QRect screen = notice.screen()->availableGeometry();
    // A tolerance of one pixel allows for integer halving of odd sizes such as 1001 and 275.
    EXPECT_LE(std::abs(notice.frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(notice.frameGeometry().center().y() - screen.center().y()), 1);
}

TEST(NoticeWindow, HasTheXButtonOverThePicture)
{
    pic notice;
    notice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice));
    EXPECT_EQ(notice.Command1->text(), QStringLiteral("X"));
    // The button keeps a fixed rectangle near the picture's top left corner, inside the 2-pixel
    // border.
    EXPECT_EQ(notice.Command1->geometry(), QRect(24, 16, 33, 25));
    EXPECT_TRUE(notice.Command1->font().bold());
    EXPECT_EQ(notice.Command1->font().pointSize(), 9);
    EXPECT_TRUE(notice.Command1->isVisible());
    EXPECT_TRUE(notice.Command1->isEnabled());
    // Drawn over the image control, not under it.
    EXPECT_EQ(notice.childAt(40, 28), notice.Command1);
    // A point well away from the button falls through to the image control.
    EXPECT_EQ(notice.childAt(300, 150), notice.Image1);
}

TEST(NoticeWindow, ClosesWhenXIsClicked)
{
    pic notice;
    notice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice));
    // Clicking X accepts the dialog, so it is hidden and its result reads Accepted.
    QTest::mouseClick(notice.Command1, Qt::LeftButton);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(notice.result(), QDialog::Accepted);
}

TEST(NoticeWindow, EscapeDoesNotCloseIt)
{
    pic notice;
    notice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&notice));
    // Escape would normally reject a QDialog; here the notice stays visible.
    QTest::keyClick(&notice, Qt::Key_Escape);
    EXPECT_TRUE(notice.isVisible());
}

// Each case pairs a day of the month with whether the notice is due on it.
class NoticeDay : public ::testing::TestWithParam<std::pair<int, bool>> {};

TEST_P(NoticeDay, IsShownModallyOnDaysDivisibleByFive)
{
    const auto [day, due] = GetParam();
    QRect shownAt;
    bool wasModal = false;
    int notices = 0;
    // Runs for every modal box and counts only notices. It records their geometry and modality
    // before clicking X, because the notice is closed once X is clicked.
    ModalAnswerer answerer([&](QWidget* box) {
        if (auto* notice = qobject_cast<pic*>(box)) {
            ++notices;
            shownAt = notice->geometry();
            wasModal = notice->isModal();
            QTest::mouseClick(notice->Command1, Qt::LeftButton);
        }
    });

    answerer.Arm();
    // The fixed clock supplies the day; the return value says whether the notice was shown.
    const bool shown = ShowNoticeIfDue(FixedClock(day));
    answerer.Disarm();

    EXPECT_EQ(shown, due);
    EXPECT_EQ(notices, due ? 1 : 0);
    if (due) {
        EXPECT_TRUE(wasModal);
        EXPECT_EQ(shownAt.size(), QSize(1001, 275));
    }
    // The notice is destroyed once closed.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<pic*>(window), nullptr);
}

// Multiples of five up to 30 are due; the other days, including 29 and 31, are not. Case names
// read as Day5, Day31 and so on.
INSTANTIATE_TEST_SUITE_P(Days, NoticeDay,
                         ::testing::Values(std::pair{5, true}, std::pair{10, true}, std::pair{15, true},
                                           std::pair{20, true}, std::pair{25, true}, std::pair{30, true},
                                           std::pair{1, false}, std::pair{4, false}, std::pair{11, false},
                                           std::pair{12, false}, std::pair{29, false}, std::pair{31, false}),
                         [](const auto& info) { return "Day" + std::to_string(info.param.first); });

}  // namespace
}  // namespace tessarin::testing
