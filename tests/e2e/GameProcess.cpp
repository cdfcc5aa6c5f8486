// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameProcess.h"

#include "Desktop.h"

#include <QDateTime>
#include <QFile>

#include <csignal>

#include <sys/prctl.h>

namespace tessarin::testing {

GameProcess::GameProcess(const Desktop& desktop, const QStringList& environment, const QStringList& arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), desktop.Name());
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // The English the tests read, whatever the desktop running them speaks.
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(variable));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    // A record and options of its own, empty at the start.
    env.insert(QStringLiteral("XDG_DATA_HOME"), home_.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TESSARIN_FAKETIME_LIBRARY));
    env.insert(QStringLiteral("FAKETIME"), DayShift());
    env.insert(QStringLiteral("FAKETIME_DONT_FAKE_MONOTONIC"), QStringLiteral("1"));
    // File times as they are, or the font cache looks stale and is rescanned and rewritten.
    env.insert(QStringLiteral("NO_FAKE_STAT"), QStringLiteral("1"));
    // libfaketime comes first; a sanitized build must not insist on being first itself.
    const QString asan = env.value(QStringLiteral("ASAN_OPTIONS"));
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               (asan.isEmpty() ? QString() : asan + ':') + QStringLiteral("verify_asan_link_order=0"));
    env.insert(QStringLiteral("LSAN_OPTIONS"),
               QStringLiteral("suppressions=%1/lsan.supp:print_suppressions=0").arg(TESSARIN_E2E_DIR));
    for (const QString& setting : environment)
        env.insert(setting.section('=', 0, 0), setting.section('=', 1));
    QFile::setPermissions(runtime_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    process_.setProcessEnvironment(env);
    // A test that dies takes the program along rather than leaving it running.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    // Into a file, so that a full pipe never stalls the program while a test is not reading.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(runtime_.filePath(QStringLiteral("output.log")));
    process_.start(QStringLiteral(TESSARIN_PROGRAM), arguments);
    process_.waitForStarted(10'000);
}

GameProcess::~GameProcess()
{
    if (Running()) {
        process_.kill();
        process_.waitForFinished(10'000);
    }
}

bool GameProcess::WaitForExit(int milliseconds)
{
    return process_.state() == QProcess::NotRunning || process_.waitForFinished(milliseconds);
}

bool GameProcess::ExitedCleanly() const
{
    return process_.state() == QProcess::NotRunning && process_.exitStatus() == QProcess::NormalExit &&
           process_.exitCode() == 0;
}

QString GameProcess::Output() const
{
    QFile file(runtime_.filePath(QStringLiteral("output.log")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLocal8Bit(file.readAll());
}

QString GameProcess::DayShift(bool noticeDay)
{
    const QDateTime now = QDateTime::currentDateTime();
    QDate day = now.date();
    while ((day.day() % 5 == 0) != noticeDay)
        day = day.addDays(1);
    return QString::asprintf("%+lld", now.secsTo(QDateTime(day, QTime(12, 0))));
}

}  // namespace tessarin::testing
