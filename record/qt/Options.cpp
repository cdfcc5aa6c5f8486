// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Options.h"

#include <QStandardPaths>

namespace tessarin {
namespace {

// Pace is kept as a word; the playable-cards option is kept as a bool defaulting to false.
const QString PaceKey = QStringLiteral("game/pace");
const QString PlayableKey = QStringLiteral("game/show-playable-cards");

// A tessarin folder under the desktop's configuration location.
QString OptionsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tessarin/options.conf");
}

}  // namespace

Options::Options() : settings_(OptionsFile(), QSettings::IniFormat)
{
    const QString pace = settings_.value(PaceKey).toString();
    // An absent or unknown pace word leaves pace_ at its default, Normal.
    if (pace == QLatin1String("slow"))
        pace_ = Pace::Slow;
    else if (pace == QLatin1String("fast"))
        pace_ = Pace::Fast;
    showPlayable_ = settings_.value(PlayableKey, false).toBool();
}

Options::Pace Options::ComputersPace() const
{
    return pace_;
}

void Options::SetComputersPace(Pace pace)
{
    pace_ = pace;
    // Normal is written as "normal", which the constructor reads back as the default.
    Keep(PaceKey, pace == Pace::Slow ? QStringLiteral("slow") : pace == Pace::Fast ? QStringLiteral("fast")
                                                                                   : QStringLiteral("normal"));
}

bool Options::ShowPlayableCards() const
{
    return showPlayable_;
}

void Options::SetShowPlayableCards(bool show)
{
    showPlayable_ = show;
    Keep(PlayableKey, show);
}

// Each change is written through at once with sync, not left for later.
void Options::Keep(const QString& key, const QVariant& value)
{
    // Written back, a file that could not be read would lose what it held.
    if (settings_.status() != QSettings::NoError)
        return;
    settings_.setValue(key, value);
    settings_.sync();
}

// Slow doubles the normal interval and Fast halves it.
std::chrono::milliseconds Options::MoveInterval(Pace pace)
{
    switch (pace) {
    case Pace::Slow: return std::chrono::milliseconds(2000);
    case Pace::Fast: return std::chrono::milliseconds(500);
    // Normal, and any value outside the enum, falls through to the 1000 ms below.
    case Pace::Normal: break;
    }
    return std::chrono::milliseconds(1000);
}

}  // namespace tessarin
