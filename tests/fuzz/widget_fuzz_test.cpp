// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FindScoreWindow.h"
#include "FuzzPlan.h"
#include "FuzzSequence.h"
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"
#include "pic.h"
#include "PictureBox.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

namespace tessarin::testing {
namespace {

// The main window on the offscreen platform, driven by real mouse and key events drawn from one
// seed. Boxes are answered from inside their event loops, after events delivered there too.
class WidgetFuzzer : public FuzzSequence {
public:
    // The clock is built with 10 for seeds divisible by 7 and with 12 otherwise. The answerer is
    // armed across Build and show, so a box that opens while the window is being built goes to
    // Answer, which checks main_.window for that reason.
    explicit WidgetFuzzer(std::uint64_t seed)
        : FuzzSequence(seed ^ 0x2545F4914F6CDD1DULL), main_(FixedClock(seed % 7 == 0 ? 10 : 12), seed),
          answerer_([this](QWidget* box) { Answer(box); })
    {
        answerer_.Arm();
        main_.Build();
        main_.window->show();
        answerer_.Disarm();
        // Painted once, so that there is something to compare with.
        if (!QTest::qWaitForWindowExposed(main_.window.data()))
            faults_.push_back("the main window does not show");
        CheckTable();
    }

    // The answerer's callback holds this, so a copy would send its boxes to the original object.
    WidgetFuzzer(const WidgetFuzzer&) = delete;
    WidgetFuzzer& operator=(const WidgetFuzzer&) = delete;

    const std::vector<std::string>& Step(long long index)
    {
        // Cleared each step, so CheckAnswer runs only when this step's event asked the question.
        question_ = false;
        answerer_.Arm();
        RandomEvent(trail_, false);
        answerer_.Disarm();
        // Objects deleted with deleteLater are destroyed now, so main_.window is already null if
        // the event closed and deleted the window.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A missing window is fine only after an exit or close event set exiting_; in either case
        // the step ends here.
        if (main_.window.isNull()) {
            if (!exiting_)
                faults_.push_back("the main window is gone");
            return faults_;
        }
        if (exiting_)
            faults_.push_back("the main window did not close");
        const GameTable& table = main_.window->Table();
        CheckTable();
        // Every box should have been answered within the event; one still modal means it was not.
        if (QApplication::activeModalWidget() != nullptr)
            faults_.push_back("a box is still open after the event");
        if (!table.State().GameOn && main_.window->cmdPass->isEnabled())
            faults_.push_back("\"Pass\" is enabled after the game ended");
        // All top-level widgets are scanned; more than one score window at a time is a fault.
        int scoreWindows = 0;
        for (QWidget* top : QApplication::topLevelWidgets())
            scoreWindows += qobject_cast<frmScore*>(top) != nullptr ? 1 : 0;
        if (scoreWindows > 1)
            faults_.push_back(std::to_string(scoreWindows) + " score windows");
        if (question_)
            CheckAnswer(answer_);
        // The full pixel scan runs on every 64th event and the screen grab on every 32nd, event 0
        // included, as both walk the whole image.
        if (index % 64 == 0)
            CheckPixels();
        if (index % 32 == 0)
            CheckScreen();
        return faults_;
    }

    // The main window closed: the sequence is over.
    bool Closed() const { return main_.window.isNull(); }

private:
    void CheckTable()
    {
        const GameTable& table = main_.window->Table();
        Check(table, main_.window->Timer1->isActive(), table.Gate().BoxOpen());
    }

    // Widget pixels of the field: a card's edge, inside or just beside it, or anywhere.
    QPoint OnSomeCard()
    {
        // One time in eight, or when no card is shown, the point is anywhere in the field widget.
        // Card coordinates are shifted by the border width into widget pixels. The cases are the
        // centre, the left edge or one pixel past the right, the top edge or one past the bottom,
        // and any inner point: with x1 = 100 and x2 = 140, case 1 gives x = 100 or 141.
        const std::vector<CardOnField> cards = main_.window->Table().Field();
        if (cards.empty() || Below(8) == 0)
            return QPoint(Below(main_.window->PicField->width()), Below(main_.window->PicField->height()));
        const CardOnField& card = Pick(cards);
        const int x1 = static_cast<int>(card.X1) + PictureBox::BorderWidth;
        const int y1 = static_cast<int>(card.Y1) + PictureBox::BorderWidth;
        const int x2 = static_cast<int>(card.X2) + PictureBox::BorderWidth;
        const int y2 = static_cast<int>(card.Y2) + PictureBox::BorderWidth;
        switch (Below(4)) {
        case 0: return QPoint((x1 + x2) / 2, (y1 + y2) / 2);
        case 1: return QPoint(Below(2) == 0 ? x1 : x2 + 1, y1 + Below(y2 - y1 + 1));
        case 2: return QPoint(x1 + Below(x2 - x1 + 1), Below(2) == 0 ? y1 : y2 + 1);
        default: return QPoint(x1 + Below(x2 - x1 + 1), y1 + Below(y2 - y1 + 1));
        }
    }

    QPoint OnOwnCard()
    {
        const std::vector<CardOnField> own = HumanCards(main_.window->Table());
        if (own.empty())
            return OnSomeCard();
        const CardOnField& card = Pick(own);
        // A point 3 to 37 pixels across and 3 to 97 pixels down from the card's top-left corner.
        return QPoint(static_cast<int>(card.X1) + 3 + Below(35), static_cast<int>(card.Y1) + 3 + Below(95));
    }

    static std::string At(const char* what, QPoint p)
    {
        return std::string(what) + " at " + std::to_string(p.x()) + "," + std::to_string(p.y());
    }

    // Bit 1 adds Shift, bit 2 Control and bit 4 Alt, so a draw of 0 to 7 covers all eight
    // combinations.
    Qt::KeyboardModifiers Modifiers()
    {
        const int bits = Below(8);
        Qt::KeyboardModifiers modifiers;
        modifiers.setFlag(Qt::ShiftModifier, (bits & 1) != 0);
        modifiers.setFlag(Qt::ControlModifier, (bits & 2) != 0);
        modifiers.setFlag(Qt::AltModifier, (bits & 4) != 0);
        return modifiers;
    }

    // The timeout signal is invoked by name, so connected slots run as on a real tick without
    // waiting. Outside a box a tick is sent only while the timer runs; inside one it is sent
    // anyway.
    void Tick(bool stale)
    {
        // A tick as the timer delivers it; a stale one also when the timer is off.
        if (stale || main_.window->Timer1->isActive())
            QMetaObject::invokeMethod(main_.window->Timer1, "timeout");
    }

    void Activate()
    {
        main_.window->activateWindow();
        QApplication::setActiveWindow(main_.window);
    }

    // Rolls: 0–299 tick, 300–449 own card, 450–549 click with modifiers, 550–599 drag, 600–619
    // move, 620–679 right click, 680–689 middle, 690–879 Pass, 880–894 F2, 895–919 other keys,
    // 920–949 Score menu, 950–954 New, 955–956 Exit, 957 close, 958–984 close the score window,
    // 985–999 stale tick. Inside a box, rolls 950–957 fail their !inBox test and fall to the
    // score-window close.
    void RandomEvent(Trail& trail, bool inBox)
    {
        QWidget* field = main_.window->PicField;
        const int roll = Below(1000);
        if (roll < 300) {
            Note(trail, "tick");
            Tick(inBox);
        } else if (roll < 450) {
            const QPoint p = OnOwnCard();
            Note(trail, At("click own card", p));
            QTest::mouseClick(field, Qt::LeftButton, {}, p);
        } else if (roll < 550) {
            const QPoint p = OnSomeCard();
            Note(trail, At("click", p));
            QTest::mouseClick(field, Qt::LeftButton, Modifiers(), p);
        } else if (roll < 600) {
            const QPoint from = OnSomeCard();
            const QPoint to = OnSomeCard();
            const Qt::MouseButton button = Below(3) == 0 ? Qt::RightButton : Qt::LeftButton;
            Note(trail, At("press", from) + ", " + At("release", to));
            QTest::mousePress(field, button, {}, from);
            QTest::mouseMove(field, (from + to) / 2);
            QTest::mouseRelease(field, button, {}, to);
        } else if (roll < 620) {
            const QPoint p = OnSomeCard();
            Note(trail, At("move", p));
            QTest::mouseMove(field, p);
        } else if (roll < 680) {
            const QPoint p = OnSomeCard();
            Note(trail, At("right click", p));
            QTest::mouseClick(field, Qt::RightButton, Modifiers(), p);
        } else if (roll < 690) {
            const QPoint p = OnSomeCard();
            Note(trail, At("middle click", p));
            QTest::mouseClick(field, Qt::MiddleButton, {}, p);
        } else if (roll < 880) {
            Note(trail, "click Pass");
            QTest::mouseClick(main_.window->cmdPass, Qt::LeftButton);
        } else if (roll < 895) {
            Note(trail, "F2");
            // Inside a box the New action is triggered directly, not through F2; outside one the
            // window is made active before the key is sent.
            if (inBox) {
                main_.window->mnNew->trigger();
            } else {
                Activate();
                QTest::keyClick(main_.window, Qt::Key_F2);
            }
        } else if (roll < 920) {
            static const std::vector<Qt::Key> keys{Qt::Key_Return, Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab,
                                                   Qt::Key_1,      Qt::Key_2,      Qt::Key_Up,    Qt::Key_F10};
            const Qt::Key key = Pick(keys);
            // std::to_string prints the key as its numeric enum value.
            Note(trail, "key " + std::to_string(key));
            QTest::keyClick(main_.window, key, Modifiers());
        } else if (roll < 950) {
            Note(trail, "Score menu");
            // Inside a box the Score action is triggered directly; outside one the menu bar is
            // clicked at the centre of the action's geometry.
            if (inBox)
                main_.window->mnScore->trigger();
            else
                QTest::mouseClick(main_.window->menuBar(), Qt::LeftButton, {},
                                  main_.window->menuBar()->actionGeometry(main_.window->mnScore).center());
        } else if (roll < 955 && !inBox) {
            Note(trail, "Game menu, New");
            GameMenu(main_.window->mnNew);
        } else if (roll < 957 && !inBox) {
            // The end of the sequence: the window closes, maybe with the score window open.
            Note(trail, "Game menu, Exit");
            // Set before the exit, so Step treats the window's disappearance as expected and its
            // survival as a fault.
            exiting_ = true;
            GameMenu(main_.window->mnExit);
        } else if (roll < 958 && !inBox) {
            Note(trail, "close the main window");
            exiting_ = true;
            main_.window->close();
        } else if (roll < 985) {
            Note(trail, "close the score window");
            // Does nothing when no score window is open.
            if (frmScore* score = FindScoreWindow())
                score->close();
        } else {
            Note(trail, "stale tick");
            Tick(true);
        }
    }

    // Clicks the first menu-bar action to open its menu, clicks the item only if the menu opened,
    // and closes a menu still open so later events do not land in it.
    void GameMenu(QAction* item)
    {
        QMenuBar* bar = main_.window->menuBar();
        QAction* game = bar->actions().constFirst();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(game).center());
        QMenu* menu = game->menu();
        if (menu->isVisible())
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        if (menu->isVisible())
            menu->close();
    }

    void Answer(QWidget* box)
    {
        // Every box is counted, including the notice shown while the window is built, before
        // main_.window is set.
        ++boxes_;
        // The notice comes while the main window is still being built.
        if (!main_.window.isNull() && Below(5) < 2)
            EventsInBox(main_.window->Table(), [this](Trail& nested) { RandomEvent(nested, true); });
        // A pic notice closes through Command1, an input dialog is answered as a tail question,
        // and a message box by Return, Escape or its Ok button at random.
        if (auto* notice = qobject_cast<pic*>(box)) {
            QTest::mouseClick(notice->Command1, Qt::LeftButton);
        } else if (auto* input = qobject_cast<QInputDialog*>(box)) {
            AnswerQuestion(input);
        } else if (auto* message = qobject_cast<QMessageBox*>(box)) {
            switch (Below(3)) {
            case 0: QTest::keyClick(message, Qt::Key_Return); break;
            case 1: QTest::keyClick(message, Qt::Key_Escape); break;
            default: QTest::mouseClick(message->button(QMessageBox::Ok), Qt::LeftButton); break;
            }
        }
    }

    void AnswerQuestion(QInputDialog* input)
    {
        question_ = true;
        ++questions_;
        // The dialog must have the title "Choose tail" and start out holding "1".
        if (input->windowTitle() != "Choose tail" || input->textValue() != "1")
            faults_.push_back("the tail question is not asked as it should be");
        auto* edit = input->findChild<QLineEdit*>();
        const TailAnswer& answer = Pick(TailAnswers());
        const QString typed = QString::fromUtf8(answer.text.data(), static_cast<qsizetype>(answer.text.size()));
        // Short plain text is typed key by key; the rest is put in as a paste would.
        const bool plain = std::all_of(typed.begin(), typed.end(), [](QChar c) { return c >= ' ' && c <= '~'; });
        if (typed.size() < 8 && plain) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(edit, typed);
        } else {
            edit->setText(typed);
        }
        // The edit must hold exactly the answer put in; both sides of the message are cut to 20
        // characters.
        if (edit->text() != typed)
            faults_.push_back("the box holds \"" + edit->text().left(20).toStdString() + "\" after \"" +
                              answer.text.substr(0, 20) + "\"");
        answer_ = answer;
        // One time in four the box is cancelled with Escape and the expected answer becomes
        // "(cancelled)"; one in four it is accepted with Ok, and the other two with Return.
        switch (Below(4)) {
        case 0:
            QTest::keyClick(edit, Qt::Key_Escape);
            answer_ = {"(cancelled)", false};
            break;
        case 1: QTest::mouseClick(input->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton); break;
        default: QTest::keyClick(edit, Qt::Key_Return); break;
        }
    }

    // Cards are drawn aliased: the field holds its ground, white and red, and nothing else.
    void CheckPixels()
    {
        // Alpha is masked off each pixel; the scan stops at the first stray colour, so it adds at
        // most one fault.
        const QImage& image = main_.window->PicField->Image();
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                const QRgb rgb = line[x] & 0xFFFFFF;
                if (rgb != 0xF0F0F0 && rgb != 0xFFFFFF && rgb != 0xFF0000) {
                    faults_.push_back("the field shows colour " + QString::number(rgb, 16).toStdString() + " at " +
                                      std::to_string(x) + "," + std::to_string(y));
                    return;
                }
            }
        }
    }

    // What the window shows of the field is what was drawn on it: the repaints asked for cover
    // every change. (At a ratio above 1 the offscreen platform hands out only the window's
    // top-left corner in device pixels; that part is compared.)
    void CheckScreen()
    {
        // Pending update requests are processed first, so repaints reach the window before it is
        // grabbed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        const QImage shown =
            main_.window->screen()->grabWindow(main_.window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = main_.window->devicePixelRatioF();
        const QRect inner = main_.window->PicField->DrawingRect();
        // The drawing area's top-left is mapped into window coordinates and scaled to device
        // pixels: at ratio 2, a mapped (10, 40) becomes (20, 80).
        const QPoint corner = (QPointF(main_.window->PicField->mapTo(main_.window, inner.topLeft())) * ratio).toPoint();
        const QImage& drawn = main_.window->PicField->Image();
        // Only the part of the drawn image that lies inside the grab is compared.
        const QRect compared = QRect(corner, drawn.size()).intersected(shown.rect());
        // If less than a quarter of the field's width or height can be compared, that is reported
        // instead of comparing pixels.
        if (compared.width() < drawn.width() / 4 || compared.height() < drawn.height() / 4) {
            faults_.push_back("the window shows only " + std::to_string(compared.width()) + " x " +
                              std::to_string(compared.height()) + " device pixels of the field");
            return;
        }
        for (int y = compared.top(); y <= compared.bottom(); ++y) {
            for (int x = compared.left(); x <= compared.right(); ++x) {
                // Colours are compared without alpha; the first mismatch is reported, in field
                // image coordinates.
                if ((shown.pixel(x, y) & 0xFFFFFF) != (drawn.pixel(x - corner.x(), y - corner.y()) & 0xFFFFFF)) {
                    faults_.push_back("the window shows a stale field at device pixel " +
                                      std::to_string(x - corner.x()) + "," + std::to_string(y - corner.y()));
                    return;
                }
            }
        }
    }

    // main_ is declared before answerer_, whose callback reads main_.window.
    MainWindowFixture main_;
    ModalAnswerer answerer_;
    TailAnswer answer_;
    bool question_ = false;
    bool exiting_ = false;
};

TEST(WidgetFuzz, RandomInputKeepsTheWindowConsistent)
{
    const FuzzPlan plan = FuzzPlan::FromEnvironment(30'000, 1'000);
    FuzzTotals totals;
    // Runs sequences until totalEvents is reached, or ends after the first sequence when replaying
    // one seed.
    while (totals.events < plan.totalEvents && !(plan.replaying && totals.sequences == 1)) {
        // The seed comes from the count of sequences, so seeds stay consecutive even when a
        // sequence ends early because its window closed.
        const std::uint64_t seed = plan.firstSeed + static_cast<std::uint64_t>(totals.sequences);
        WidgetFuzzer fuzzer(seed);
        for (long long event = 0; event < plan.eventsPerSequence && totals.events < plan.totalEvents; ++event) {
            const std::vector<std::string>& faults = fuzzer.Step(event);
            ++totals.events;
            if (!faults.empty())
                FAIL() << FuzzFailure(seed, event, faults, fuzzer, plan.ReplayHint(seed));
            if (fuzzer.Closed())
                break;
        }
        totals.Add(fuzzer);
    }
    std::cout << "widget fuzz at device pixel ratio " << qApp->devicePixelRatio() << ": "
              << totals.Summary(plan.firstSeed) << "\n";
}

}  // namespace
}  // namespace tessarin::testing
