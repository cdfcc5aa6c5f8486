// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordTexts.h"

#include "ComputerLevel.h"
#include "GameTexts.h"

#include <optional>

#include <QDir>

namespace tessarin {

// This and StatisticsTitle pass the same text in the same translation context, so one translation
// serves both the menu command and the window title.
QString RecordTexts::StatisticsCommand()
{
    return tr("Statistics");
}

QString RecordTexts::StatisticsTitle()
{
    return tr("Statistics");
}

// The row order must match Cell in frmStatistics, which reads the same rows 0 to 8. Rows 0 to 7
// are named; any other row, 8 or out of range, gives the current run's text.
QString RecordTexts::Measure(int row)
{
    switch (row) {
    case 0: return tr("Matches played");
    case 1: return tr("Matches won");
    case 2: return tr("Games played");
    case 3: return tr("Games won");
    case 4: return tr("Games lost");
    case 5: return tr("Blocked games");
    case 6: return tr("Points per game");
    case 7: return tr("Best run of won games");
    default: return tr("Current run of won games");
    }
}

// A level that LevelNamed recognizes takes the game's own command text for it. Any other name the
// record holds is shown as it is stored, untranslated.
QString RecordTexts::LevelName(const std::string& level)
{
    const std::optional<ComputerLevel> known = LevelNamed(level);
    return known ? GameTexts::LevelCommand(*known) : QString::fromStdString(level);
}

QString RecordTexts::Total()
{
    return tr("Total");
}

QString RecordTexts::Reset()
{
    return tr("Reset");
}

QString RecordTexts::ResetQuestion()
{
    return tr("Clear your statistics at every level? This cannot be undone.");
}

// Paths are shown with the platform's separators. A SetAside notice names both the unreadable file
// and the copy it was moved to; every other kind gives the cannot-save text, which names only the
// place.
QString RecordTexts::Notice(const RecordKeeper::Notice& notice)
{
    const QString place = QDir::toNativeSeparators(QString::fromStdString(notice.place));
    if (notice.kind == RecordKeeper::Notice::Kind::SetAside)
        return tr("Your statistics in %1 could not be read. The file was kept as %2, and new statistics begin.")
            .arg(place, QDir::toNativeSeparators(QString::fromStdString(notice.aside)));
    return tr("Your statistics cannot be saved in %1 now. The game goes on and keeps them until they can be saved.")
        .arg(place);
}

// The options' texts, kept here with the statistics because they are also kept across starts.
QString RecordTexts::PaceMenu()
{
    return tr("Computers' pace");
}

QString RecordTexts::Slow()
{
    return tr("Slow");
}

QString RecordTexts::Normal()
{
    return tr("Normal");
}

QString RecordTexts::Fast()
{
    return tr("Fast");
}

QString RecordTexts::ShowPlayableCards()
{
    return tr("Show playable cards");
}

}  // namespace tessarin
