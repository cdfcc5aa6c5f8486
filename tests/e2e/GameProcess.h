// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tessarin::testing {

class Desktop;

// The built program running on a test's desktop. Its date is moved as scripts/lib/xserver.sh
// moves it: by a relative shift onto noon of the next day whose number is not divisible by 5, so
// that no notice comes up, not even when midnight passes during the test. A sanitized build finds its suppressions of system
// libraries' leaks.
class GameProcess {
public:
    explicit GameProcess(const Desktop& desktop, const QStringList& environment = {},
                         const QStringList& arguments = {});
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool Running() const { return process_.state() == QProcess::Running; }
    bool WaitForExit(int milliseconds);
    bool ExitedCleanly() const;
    int ExitCode() const { return process_.exitCode(); }
    // Everything the program wrote; sanitizer reports included.
    QString Output() const;

    // The shift in seconds, e.g. "+30038", from now to noon of the next day not divisible by 5,
    // or of the next day that is, for a notice.
    static QString DayShift(bool noticeDay = false);

private:
    QTemporaryDir runtime_;
    QTemporaryDir home_;
    QProcess process_;
};

}  // namespace tessarin::testing
