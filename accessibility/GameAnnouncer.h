// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEvents.h"

#include <QAccessible>
#include <QString>

class QWidget;

namespace tessarin {

class GameModel;

// Tells a screen reader what happens at the table as the game's model reports it: each move, a
// computer that cannot move, the human's pass, the turn when it comes back to the human, the deal
// and each recorded game. The end itself is told by its box. Each line is shown on an
// announcement of its own (AnnouncementAccessible), which the screen reader speaks after what it
// is saying, without moving the focus.
class GameAnnouncer final : private GameListener {
public:
    GameAnnouncer(GameModel& model, QWidget* window);
    ~GameAnnouncer() override;
    GameAnnouncer(const GameAnnouncer&) = delete;
    GameAnnouncer& operator=(const GameAnnouncer&) = delete;

    QAccessibleInterface* Line() const;

private:
    void Heard(const GameEvent& event) override;
    QString TextOf(const GameEvent& event) const;
    void Say(const QString& text);

    GameModel& model_;
    QAccessible::Id bar_ = 0;
    QAccessible::Id line_ = 0;
};

}  // namespace tessarin
