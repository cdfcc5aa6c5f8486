// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tessarin {

// What decides where the windows open, as the environment gives it.
struct DisplaySettings {
    QString display;         // DISPLAY
    QString waylandDisplay;  // WAYLAND_DISPLAY
    QString platform;        // QT_QPA_PLATFORM
    bool waylandPlugin;      // Qt's Wayland platform is installed (Debian: qt6-wayland)
};

// Qt ends the program with an abort when it finds no display; judged before the application
// object exists, a missing display is one line of error instead, and so is a Wayland display
// alone without Qt's Wayland platform. Nothing when the windows have somewhere to open, or when
// a platform is named, which Qt then judges itself.
std::optional<QString> MissingDisplay(const QStringList& arguments, const DisplaySettings& settings);

// The same for main, from the process environment: prints the line, gives the status to end with.
std::optional<int> RefuseWithoutDisplay(int argc, char* argv[]);

}  // namespace tessarin
