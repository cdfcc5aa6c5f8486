// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EndToEnd.h"

#include <QFile>
#include <QTextStream>

namespace tessarin::testing {
namespace {

QString EntryKey(const QString& key)
{
    QFile entry(QStringLiteral(TESSARIN_ASSETS_DIR "/io.github.tessarin.tessarin.desktop"));
    if (!entry.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream lines(&entry);
    const QString prefix = key + u'=';
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        if (line.startsWith(prefix))
            return line.mid(prefix.size());
    }
    return {};
}

// A dock ties the running windows to the launcher by the class the desktop entry names.
TEST_F(EndToEnd, TheWindowsHaveTheClassTheDesktopEntryNames)
{
    const QString entryClass = EntryKey(QStringLiteral("StartupWMClass"));
    ASSERT_FALSE(entryClass.isEmpty()) << "the desktop entry names no StartupWMClass";
    EXPECT_EQ(EntryKey(QStringLiteral("StartupNotify")), QStringLiteral("true"));
    Start();
    EXPECT_EQ(desktop->WindowClass(mainWindow.id), entryClass);
    ScoreMenu();
    ASSERT_TRUE(WaitFor([&] { return ScoreShown(); })) << "the Score menu showed no window";
    EXPECT_EQ(desktop->WindowClass(desktop->Find(QStringLiteral("Score"))->id), entryClass);
}

}  // namespace
}  // namespace tessarin::testing
