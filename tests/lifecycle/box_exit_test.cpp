// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DealQueue.h"
#include "FindScoreWindow.h"
#include "FixedClock.h"
#include "ModalAnswerer.h"
#include "SeededRandom.h"
#include "AppLifetime.h"
#include "frmMain.h"
#include "PictureBox.h"
#include "Position.h"
#include "Module1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tessarin::testing {
namespace {

constexpr HandNames Hands{{
    {"00", "01", "02", "03", "04", "05", "06"},
    {"11", "12", "13", "14", "15", "16", "22"},
    {"23", "24", "25", "26", "33", "34", "35"},
    {"36", "44", "45", "46", "55", "56", "66"},
}};

enum class Box { Values, UnableToMove, TailQuestion, HumanWon, ComputerWon };
// Exit as a screen reader presses it (the menu item's action, which modality does not stop), or
// the desktop's close request reaching the window, as it does where the box never maps.
enum class Request { ExitAction, CloseRequest };

struct Case {
    const char* name;
    Box box;
    Request request;
};

void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.name;
}

void Click(frmMain& window, Card card)
{
    for (const CardEntry& entry : window.Table().Board().Cards()) {
        if (entry.Drawn() == card) {
            const QPoint centre(static_cast<int>((entry.X1 + entry.X2) / 2) + PictureBox::BorderWidth,
                                static_cast<int>((entry.Y1 + entry.Y2) / 2) + PictureBox::BorderWidth);
            QTest::mouseClick(window.PicField, Qt::LeftButton, {}, centre);
            return;
        }
    }
    ADD_FAILURE() << "no card " << int{card.Left} << int{card.Right} << " on the field";
}

// The window's game as it stands, changed into a position.
void Arrange(frmMain& window, const std::function<Position(Position)>& change)
{
    window.Model().StartFrom(change(Position(window.Table().State())).State());
}

// Brings up the box on the human's turn of the first deal, by the player's own way to it.
void OpenBox(frmMain& window, Box box)
{
    if (box == Box::Values) {
        QTest::keyClick(window.PicField, Qt::Key_Home);
        QTest::keyClick(window.PicField, Qt::Key_Menu);
        return;
    }
    if (box == Box::UnableToMove) {
        Click(window, {1, 1});
        return;
    }
    window.Model().HumanPlays({0, 0});
    switch (box) {
    case Box::TailQuestion:
        Arrange(window, [](Position now) { return now.Tails(0, 2).Turn(Player::Human); });
        Click(window, {0, 2});
        break;
    case Box::HumanWon:
        Arrange(window, [](Position now) { return now.Keep(Player::Human, {2}).Turn(Player::Human); });
        Click(window, {0, 1});
        break;
    case Box::ComputerWon:
        Arrange(window, [](Position now) { return now.Tails(1, 0).Keep(Player::Computer1, {1}).Turn(Player::Computer1); });
        QMetaObject::invokeMethod(window.Timer1, "timeout");
        break;
    default: break;
    }
}

class ExitUnderABox : public ::testing::TestWithParam<Case> {};

// The request comes while the box's loop runs and is refused, as New is: the window and the box
// stay, nothing is freed under the handler that opened the box. Once the box is answered, Exit
// ends the program with 0.
TEST_P(ExitUnderABox, WaitsForTheBoxThenEnds)
{
    const Case& c = GetParam();
    Module1 module;
    FixedClock clock(12);
    SeededRandom random(7);
    QueueDeal(random, Hands);
    AppLifetime lifetime;
    QPointer<frmMain> window = new frmMain(module, clock, random);
    window->show();
    window->Timer1->stop();

    int boxes = 0;
    bool input = false;
    bool stayed = false;
    ModalAnswerer answerer([&](QWidget* box) {
        ++boxes;
        input = qobject_cast<QInputDialog*>(box) != nullptr;
        if (c.request == Request::ExitAction) {
            window->mnExit->trigger();
        } else {
            QCloseEvent close;
            QApplication::sendEvent(window->windowHandle(), &close);
        }
        // Deferred deletions run here, as in the box's own loop.
        QTest::qWait(50);
        stayed = !window.isNull() && box->isVisible();
    });
    answerer.Arm();
    OpenBox(*window, c.box);
    answerer.Disarm();
    ASSERT_EQ(boxes, 1);
    EXPECT_EQ(input, c.box == Box::TailQuestion);
    EXPECT_TRUE(stayed) << "the window or the box went while the box was open";
    ASSERT_FALSE(window.isNull());
    EXPECT_FALSE(window->Table().Gate().BoxOpen());

    QTimer::singleShot(0, [&] {
        window->mnExit->trigger();
        if (frmScore* score = FindScoreWindow())
            score->close();
    });
    QTimer::singleShot(10'000, [] { QCoreApplication::exit(99); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(window.isNull());
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ExitUnderABox,
    ::testing::Values(Case{"ValuesExit", Box::Values, Request::ExitAction},
                      Case{"ValuesClose", Box::Values, Request::CloseRequest},
                      Case{"UnableToMoveExit", Box::UnableToMove, Request::ExitAction},
                      Case{"UnableToMoveClose", Box::UnableToMove, Request::CloseRequest},
                      Case{"TailQuestionExit", Box::TailQuestion, Request::ExitAction},
                      Case{"TailQuestionClose", Box::TailQuestion, Request::CloseRequest},
                      Case{"HumanWonExit", Box::HumanWon, Request::ExitAction},
                      Case{"HumanWonClose", Box::HumanWon, Request::CloseRequest},
                      Case{"ComputerWonByTheTimerExit", Box::ComputerWon, Request::ExitAction},
                      Case{"ComputerWonByTheTimerClose", Box::ComputerWon, Request::CloseRequest}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tessarin::testing
