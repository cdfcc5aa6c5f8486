// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SeededRandom.h"
#include "game/frmMain.h"
#include "platform/Clock.h"
#include "platform/qt/PictureBox.h"
#include "score/Module1.h"
#include "score/frmScore.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tessarin::testing {

// Hands as card names per player, slot 1 first.
using DealNames = std::array<std::array<const char*, 7>, 4>;

// Closes every box that opens while it lives, from inside the box's own event loop, answering
// the tail question with `answer`, and keeps what the boxes said.
class BoxCloser {
public:
    explicit BoxCloser(QString answer = QStringLiteral("1")) : answer_(std::move(answer))
    {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* box = QApplication::activeModalWidget();
            if (auto* message = qobject_cast<QMessageBox*>(box)) {
                said.push_back(message->text());
                message->accept();
            } else if (auto* input = qobject_cast<QInputDialog*>(box)) {
                said.push_back(input->windowTitle());
                input->setTextValue(answer_);
                input->accept();
            }
        });
        timer_.start();
    }

    std::vector<QString> said;

private:
    QString answer_;
    QTimer timer_;
};

// The main window dealt a known game, its timer stopped so that a test ticks it itself.
class FieldWindowTest : public ::testing::Test {
protected:
    ~FieldWindowTest() override
    {
        delete window.data();
        delete frmScore::Instance();
    }

    void Start(const DealNames& hands)
    {
        Queue(hands);
        window = new frmMain(module, clock, random);
        window->Timer1->stop();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }

    // Makes the next deal put exactly these cards in these slots.
    void Queue(const DealNames& hands)
    {
        for (int slot = 0; slot < 7; ++slot) {
            for (int player = 0; player < 4; ++player) {
                const std::string name = hands.at(player).at(slot);
                random.queued.push_back((IndexOf(name[0] - '0', name[1] - '0') + 0.5) / 28.0);
            }
        }
    }

    // A key as the window system delivers it: to the focused widget, or to a shortcut.
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }

    void Tick() { window->Table().Timer1_Timer(); }
    GameTable& table() { return window->Table(); }
    const GameState& state() { return window->Table().State(); }

    static constexpr DealNames Deal{{
        {"25", "06", "33", "14", "46", "01", "55"},
        {"11", "12", "13", "15", "16", "22", "23"},
        {"24", "26", "34", "35", "36", "44", "45"},
        {"00", "02", "03", "04", "05", "56", "66"},
    }};

    class DayClock final : public Clock {
    public:
        int DayOfMonth() const override { return 11; }
        std::uint64_t Reading() const override { return 0; }
    };

    Module1 module;
    DayClock clock;
    SeededRandom random{5};
    QPointer<frmMain> window;

private:
    static int IndexOf(int left, int right)
    {
        int index = 0;
        for (int a = 0; a <= 6; ++a)
            for (int b = a; b <= 6; ++b, ++index)
                if (a == left && b == right)
                    return index;
        ADD_FAILURE() << "no card " << left << right;
        return 0;
    }
};

}  // namespace tessarin::testing
