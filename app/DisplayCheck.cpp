// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayCheck.h"

#include "EarlyCatalogues.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>

#include <cstdio>

namespace tessarin {

namespace {

bool NamesPlatform(const QStringList& arguments)
{
    for (const QString& argument : arguments) {
        if (argument == u"-platform" || argument == u"--platform" || argument.startsWith(u"-platform=") ||
            argument.startsWith(u"--platform="))
            return true;
    }
    return false;
}

// Where Qt looks first; QT_PLUGIN_PATH may add more, which then Qt judges itself.
bool WaylandPluginInstalled()
{
    if (!qEnvironmentVariableIsEmpty("QT_PLUGIN_PATH"))
        return true;
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty();
}

}  // namespace

std::optional<QString> MissingDisplay(const QStringList& arguments, const DisplaySettings& settings)
{
    if (!settings.display.isEmpty() || !settings.platform.isEmpty() || NamesPlatform(arguments))
        return std::nullopt;
    if (settings.waylandDisplay.isEmpty())
        return QCoreApplication::translate(
            "Startup", "tessarin: no display to open the game on: neither DISPLAY nor WAYLAND_DISPLAY is set.");
    if (!settings.waylandPlugin)
        return QCoreApplication::translate(
            "Startup", "tessarin: cannot open the Wayland display: Qt's Wayland platform (qt6-wayland) is not installed.");
    return std::nullopt;
}

std::optional<int> RefuseWithoutDisplay(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const DisplaySettings settings{qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("WAYLAND_DISPLAY"),
                                   qEnvironmentVariable("QT_QPA_PLATFORM"), WaylandPluginInstalled()};
    if (!MissingDisplay(arguments, settings))
        return std::nullopt;
    // Told again in the desktop's language.
    const EarlyCatalogues catalogues;
    const auto missing = MissingDisplay(arguments, settings);
    std::fputs((*missing + u'\n').toLocal8Bit().constData(), stderr);
    return 1;
}

}  // namespace tessarin
