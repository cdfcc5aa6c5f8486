// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tessarin {

// What the command line decided: start the game (no status), or end with the status once the
// texts are printed.
struct CommandLineOutcome {
    std::optional<int> exitStatus;
    QString standardOutput;
    QString standardError;
};

// Read before the application object exists, so that it needs no display: answers --help and
// --version, and rejects anything that is neither ours nor one of Qt's own options.
CommandLineOutcome ReadCommandLine(const QStringList& arguments);

// Read once QApplication has taken out of the arguments the options it and its platform
// understood: whatever is left (an X11 option under another platform, say) is rejected.
CommandLineOutcome ReadLeftoverArguments(const QStringList& arguments);

// Both readings for main: print the texts and give the status to end with, if any.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);
std::optional<int> RejectLeftoverArguments();

}  // namespace tessarin
