// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessarin {

// Qt takes QT_SCALE_FACTOR as any number it reads, zero, negative, tiny and not-a-number
// included, and then shows no window or boxes that never map. Read as Qt reads it, before the application
// object exists: the one line to end with, or nothing when Qt can use it or ignores it (not set,
// or not a number Qt reads at all, which leaves the scale at 1).
std::optional<QString> UnusableScaleFactor(const std::optional<QByteArray>& value);

// For main: prints the line and gives the status 1 to end with, if any.
std::optional<int> RejectUnusableScaleFactor();

}  // namespace tessarin
