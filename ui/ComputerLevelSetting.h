// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ComputerLevel.h"

#include <QString>

namespace tessarin {

// The computers' level kept for the next start, under "computers/level" in the game's options
// file in the desktop's configuration place. A missing, unreadable or corrupt file or a name it
// does not know reads as Standard; a file it cannot write is said once on standard error, and
// the game goes on.
class ComputerLevelSetting {
public:
    // The game's options file.
    static QString DefaultFile();

    explicit ComputerLevelSetting(QString file = DefaultFile()) : file_(std::move(file)) {}

    ComputerLevel Load() const;
    void Save(ComputerLevel level);

private:
    QString file_;
    bool told_ = false;
};

}  // namespace tessarin
