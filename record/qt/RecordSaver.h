// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameScorer.h"
#include "RecordFile.h"
#include "RecordKeeper.h"

#include <QObject>
#include <QTimer>

#include <functional>

namespace tessarin {

class GameModel;
class Prompter;
class TableGate;

// The record of play for the window: each game the model scores goes into the record, and the
// record onto disk after the game, once no box of the game is open. What went wrong is told in a
// box of the game, behind the same gate, so that nothing moves on the table while it is open.
class RecordSaver final : public QObject {
    Q_OBJECT
public:
    // The record lives in `folder`; it is read now.
    RecordSaver(const QString& folder, GameModel& model, TableGate& gate, Prompter& boxes);
    ~RecordSaver() override;

    // The desktop's data folder for the game.
    static QString DataFolder();

    const Statistics& Shown() const { return keeper_.Shown(); }
    // Clears the record, on disk too.
    void Reset();
    // The level of the computer players from the next game on.
    void SetLevel(const std::string& level) { scorer_.SetLevel(level); }
    // Called whenever the record shown has changed.
    void SetChangeListener(std::function<void()> listener) { changed_ = std::move(listener); }

private:
    void Scored(const ScoredGame& game);
    // Writes and tells, or waits while a box is open.
    void SaveWhenNoBoxIsOpen();

    RecordFile file_;
    RecordKeeper keeper_;
    GameScorer scorer_;
    GameModel& model_;
    TableGate& gate_;
    Prompter& boxes_;
    QTimer retry_;
    std::function<void()> changed_;
};

}  // namespace tessarin
