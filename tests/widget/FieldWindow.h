// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DealQueue.h"
#include "FindScoreWindow.h"
#include "FixedClock.h"
#include "ModalAnswerer.h"
#include "SeededRandom.h"
#include "frmMain.h"
#include "PictureBox.h"
#include "Module1.h"
#include "frmScore.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace tessarin::testing {

// Closes every box that opens while it lives, from inside the box's own event loop, answering
// the tail question with `answer`, and keeps what the boxes said.
class BoxCloser {
public:
    explicit BoxCloser(QString answer = QStringLiteral("1"))
        : answerer_([this, answer = std::move(answer)](QWidget* box) {
              if (auto* message = qobject_cast<QMessageBox*>(box)) {
                  said.push_back(message->text());
                  message->accept();
              } else if (auto* input = qobject_cast<QInputDialog*>(box)) {
                  said.push_back(input->windowTitle());
                  input->setTextValue(answer);
                  input->accept();
              }
          })
    {
        answerer_.Arm();
    }

    std::vector<QString> said;

private:
    ModalAnswerer answerer_;
};

// The main window dealt a known game, its timer stopped so that a test ticks it itself.
class FieldWindowTest : public ::testing::Test {
protected:
    ~FieldWindowTest() override
    {
        delete window.data();
        delete FindScoreWindow();
    }

    void Start(const HandNames& hands)
    {
        Queue(hands);
        window = new frmMain(module, clock, random);
        window->Timer1->stop();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Makes the next deal put exactly these cards in these slots.
    void Queue(const HandNames& hands) { QueueDeal(random, hands); }

    // A key as the window system delivers it: to the focused widget, or to a shortcut.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }

    void Tick() { window->Table().Timer1_Timer(); }
    GameTable& table() { return window->Table(); }
    const GameState& state() { return window->Table().State(); }

    static constexpr HandNames Deal{{
        {"25", "06", "33", "14", "46", "01", "55"},
        {"11", "12", "13", "15", "16", "22", "23"},
        {"24", "26", "34", "35", "36", "44", "45"},
        {"00", "02", "03", "04", "05", "56", "66"},
    }};

    Module1 module;
    FixedClock clock{11, 0, 0};
    SeededRandom random{5};
    QPointer<frmMain> window;

};

}  // namespace tessarin::testing
