// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// The offscreen platform warns on every raise, keyboard grab and size hint it cannot honour:
// thousands of lines in a long random run that would bury the line saying why a test failed.
QtMessageHandler platformDefault = nullptr;

void WithoutPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    platformDefault(type, context, message);
}

}  // namespace

// Widgets are tested on Qt's offscreen platform: real pixels, real events, no display. A suite
// that wants another pixel density gets QT_SCALE_FACTOR from its test's environment.
int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The record and the options of a run of tests start empty and never reach the player's own.
    const QTemporaryDir home;
    setenv("XDG_DATA_HOME", qPrintable(home.filePath(QStringLiteral("data"))), 1);
    setenv("XDG_CONFIG_HOME", qPrintable(home.filePath(QStringLiteral("config"))), 1);
    platformDefault = qInstallMessageHandler(WithoutPlatformNotices);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
