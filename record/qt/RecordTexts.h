// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RecordKeeper.h"

#include <QCoreApplication>
#include <QString>

#include <string>

namespace tessarin {

// The texts of what the game keeps across starts: the statistics, the record's troubles and the
// options.
class RecordTexts {
    Q_DECLARE_TR_FUNCTIONS(RecordTexts)

public:
    static QString StatisticsCommand();
    static QString StatisticsTitle();
    // The rows of the statistics table, top to bottom.
    static QString Measure(int row);
    static QString LevelName(const std::string& level);
    static QString Total();
    static QString Reset();
    static QString ResetQuestion();
    static QString Notice(const RecordKeeper::Notice& notice);

    static QString PaceMenu();
    static QString Slow();
    static QString Normal();
    static QString Fast();
    static QString ShowPlayableCards();
};

}  // namespace tessarin
