// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEvents.h"

#include <QAccessible>
#include <QString>

#include <array>
#include <cstddef>

class QWidget;

namespace tessarin {

class GameModel;

// Tells a screen reader what happens at the table as the game's model reports it: each move, a
// computer that cannot move, the human's pass, the turn when it comes back to the human, the deal
// and each recorded game. The end itself is told by its box. Each line is shown on an
// announcement (AnnouncementAccessible), which the screen reader speaks after what it is saying,
// without moving the focus. The screen reader reads the text when it comes to the event, so
// lines told in one go (a computer's move and the turn it hands on) go to lines of their own.
class GameAnnouncer final : private GameListener {
public:
    GameAnnouncer(GameModel& model, QWidget* window);
    ~GameAnnouncer() override;
    GameAnnouncer(const GameAnnouncer&) = delete;
    GameAnnouncer& operator=(const GameAnnouncer&) = delete;

    // For a screen reader that came after the deal: the deal and who leads, while nobody has
    // played yet.
    void TellDealtGame();
    // The score window, opened by the player's command: its name and every game it shows.
    void ScoreAsked();

    // The state of the game, asked for by the player.
    enum class Asked { Tails, Hands, Recent, WholeGame, Game };
    void StatusAsked(Asked what);

    // The line told last.
    QAccessibleInterface* Line() const;

private:
    void Heard(const GameEvent& event) override;
    QString TextOf(const GameEvent& event) const;
    void Say(const QString& text);

    GameModel& model_;
    const QWidget* window_;
    QAccessible::Id bar_ = 0;
    std::array<QAccessible::Id, 4> lines_{};
    std::size_t next_ = 0;
};

}  // namespace tessarin
