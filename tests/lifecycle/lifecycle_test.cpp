// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FindScoreWindow.h"
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"
#include "AppLifetime.h"
#include "PictureBox.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tessarin::testing {
namespace {

QPoint CentreOf(const CardEntry& card)
{
    return QPoint(static_cast<int>((card.X1 + card.X2) / 2) + PictureBox::BorderWidth,
                  static_cast<int>((card.Y1 + card.Y2) / 2) + PictureBox::BorderWidth);
}

// A hundred new games with the score window open, a card played and a box shown in each: the
// window gathers no children and no top-level windows, and (under LeakSanitizer) leaks nothing.
TEST(Lifecycle, HundredNewGamesWithTheScoreWindowOpen)
{
    MainWindowFixture main(FixedClock{12}, 3);
    ModalAnswerer answerer;
    answerer.Arm();
    main.Build();
    QPointer<frmMain>& window = main.window;
    window->show();
    window->mnScore->trigger();
    ASSERT_NE(FindScoreWindow(), nullptr);

    qsizetype children = -1;
    qsizetype windows = -1;
    for (int cycle = 0; cycle < 100; ++cycle) {
        // The box of the last cycle left the score window in front, as it would a user.
        QApplication::setActiveWindow(window);
        QTest::keyClick(window, Qt::Key_F2);
        ASSERT_EQ(window->Table().State().LeftTail, EmptyChain) << "cycle " << cycle;
        const std::vector<CardEntry> cards = window->Table().Board().Cards();
        QTest::mouseClick(window->PicField, Qt::LeftButton, {}, CentreOf(cards.front()));
        QTest::mouseClick(window->PicField, Qt::RightButton, {}, CentreOf(cards.back()));
        QMetaObject::invokeMethod(window->Timer1, "timeout");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(answerer.said.size(), static_cast<std::size_t>(cycle + 1));
        ASSERT_NE(window->Table().State().LeftTail, EmptyChain) << "the human's card was not played";
        if (cycle == 0) {
            children = window->findChildren<QObject*>().size();
            windows = QApplication::topLevelWidgets().size();
        }
        ASSERT_EQ(window->findChildren<QObject*>().size(), children) << "cycle " << cycle;
        ASSERT_EQ(QApplication::topLevelWidgets().size(), windows) << "cycle " << cycle;
    }
    answerer.Disarm();
}

enum class Step { OpenScore, CloseScore, ExitMenu, CloseMain };

struct Order {
    const char* name;
    std::vector<Step> steps;
};

void PrintTo(const Order& order, std::ostream* out)
{
    *out << order.name;
}

// The program ends when the last of its main and score windows closes, and not before: every
// step runs, the last one ends the event loop with 0.
class ClosingOrder : public ::testing::TestWithParam<Order> {};

TEST_P(ClosingOrder, EndsWithTheLastWindow)
{
    MainWindowFixture main(FixedClock{12}, 5);
    AppLifetime lifetime;
    main.Build();
    QPointer<frmMain>& window = main.window;
    window->show();

    const std::vector<Step>& steps = GetParam().steps;
    std::size_t ran = 0;
    std::function<void()> next = [&] {
        const Step step = steps.at(ran++);
        switch (step) {
        case Step::OpenScore: window->mnScore->trigger(); break;
        case Step::CloseScore: FindScoreWindow()->close(); break;
        case Step::ExitMenu: window->mnExit->trigger(); break;
        case Step::CloseMain: window->close(); break;
        }
        if (ran < steps.size())
            QTimer::singleShot(20, next);
    };
    QTimer::singleShot(0, next);
    QTimer::singleShot(10'000, [] { QCoreApplication::exit(99); });
    const int code = QApplication::exec();
    EXPECT_EQ(ran, steps.size()) << "the program ended while a window was open";
    EXPECT_EQ(code, 0) << "the program did not end with its last window";
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(FindScoreWindow(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ClosingOrder,
    ::testing::Values(Order{"ExitAlone", {Step::ExitMenu}},
                      Order{"MainThenScore", {Step::OpenScore, Step::ExitMenu, Step::CloseScore}},
                      Order{"ScoreThenMain", {Step::OpenScore, Step::CloseScore, Step::ExitMenu}},
                      Order{"ScoreReopenedOutlivesMain",
                            {Step::OpenScore, Step::CloseScore, Step::OpenScore, Step::CloseMain, Step::CloseScore}},
                      Order{"CloseButtonThenScore", {Step::OpenScore, Step::CloseMain, Step::CloseScore}}),
    [](const ::testing::TestParamInfo<Order>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessarin::testing
