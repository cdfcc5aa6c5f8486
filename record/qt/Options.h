// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>

#include <chrono>

namespace tessarin {

// The options kept across starts, in the desktop's configuration folder. A file that cannot be
// read is left as it is: its options are the defaults, and a change lasts this run only.
class Options {
public:
    enum class Pace { Slow, Normal, Fast };

    Options();

    Pace ComputersPace() const;
    void SetComputersPace(Pace pace);
    bool ShowPlayableCards() const;
    void SetShowPlayableCards(bool show);

    // The time between two computers' moves.
    static std::chrono::milliseconds MoveInterval(Pace pace);

private:
    void Keep(const QString& key, const QVariant& value);

    QSettings settings_;
    Pace pace_ = Pace::Normal;
    bool showPlayable_ = false;
};

}  // namespace tessarin
