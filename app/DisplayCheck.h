// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tessarin {

// What decides where the windows open, as the environment gives it.
struct DisplaySettings {
    QString display;         // DISPLAY
    QString waylandDisplay;  // WAYLAND_DISPLAY
    QString platform;        // QT_QPA_PLATFORM
    QString sessionType;     // XDG_SESSION_TYPE
    QString runtimeFolder;   // XDG_RUNTIME_DIR, where a Wayland display's socket lies
};

// Whether a display can be reached: the program's own answers connect to it, a test's are tables.
struct DisplayProbe {
    std::function<bool(const QString& name)> xDisplayOpens;
    std::function<bool(const QString& socket)> waylandSocketOpens;
    // A platform's plugin, by the name -platform takes ("xcb", "wayland", "offscreen").
    std::function<bool(const QString& platform)> platformInstalled;
};

// Qt ends the program with an abort and several lines when it cannot open the display it chose.
// Judged before the application object exists, on the platforms Qt would try in its order, the
// display that cannot be opened gets one line of error instead. Nothing when one of them opens,
// or when a platform is named that Qt judges itself (offscreen needs no display).
std::optional<QString> MissingDisplay(const QStringList& arguments, const DisplaySettings& settings,
                                      const DisplayProbe& probe);

// Qt takes "-platform NAME" and "-display NAME" but not "--platform=NAME": the arguments with
// every such value split off, for QApplication.
std::vector<std::string> ArgumentsForQt(int argc, char* argv[]);

// The same for main, from the process environment: prints the line, gives the status to end with.
std::optional<int> RefuseWithoutDisplay(int argc, char* argv[]);

}  // namespace tessarin
