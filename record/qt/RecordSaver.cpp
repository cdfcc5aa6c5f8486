// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordSaver.h"

#include "GameModel.h"
#include "Prompter.h"
#include "RecordTexts.h"
#include "TableGate.h"

#include <QStandardPaths>

namespace tessarin {
namespace {

// How often a write that waits for a box to close looks again.
constexpr int RetryMilliseconds = 250;

}  // namespace

RecordSaver::RecordSaver(const QString& folder, GameModel& model, TableGate& gate, Prompter& boxes)
    : file_(folder.toStdString()),
      keeper_(file_),
      scorer_([this](const ScoredGame& game) { Scored(game); }),
      model_(model),
      gate_(gate),
      boxes_(boxes)
{
    retry_.setSingleShot(true);
    retry_.setInterval(RetryMilliseconds);
    connect(&retry_, &QTimer::timeout, this, &RecordSaver::SaveWhenNoBoxIsOpen);
    keeper_.Load();
    model_.Subscribe(scorer_);
    // A record set aside at start-up is told once the window is up.
    QTimer::singleShot(0, this, &RecordSaver::SaveWhenNoBoxIsOpen);
}

RecordSaver::~RecordSaver()
{
    model_.Unsubscribe(scorer_);
}

QString RecordSaver::DataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/tessarin");
}

void RecordSaver::Reset()
{
    keeper_.Reset();
    if (changed_)
        changed_();
    SaveWhenNoBoxIsOpen();
}

void RecordSaver::Scored(const ScoredGame& game)
{
    keeper_.Scored(game);
    if (changed_)
        changed_();
    // The game's own handler is still running; the write comes after it.
    QTimer::singleShot(0, this, &RecordSaver::SaveWhenNoBoxIsOpen);
}

void RecordSaver::SaveWhenNoBoxIsOpen()
{
    if (gate_.BoxOpen()) {
        retry_.start();
        return;
    }
    gate_.Admit([this] {
        keeper_.Save();
        if (changed_)
            changed_();
        for (const RecordKeeper::Notice& notice : keeper_.TakeNotices())
            boxes_.MsgBox(RecordTexts::Notice(notice).toStdString());
    });
}

}  // namespace tessarin
