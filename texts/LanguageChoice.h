// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tessarin {

// The language to show the game in, as a catalogue's suffix ("de", "pt_BR"), or empty for the
// game's own English: the first of the desktop's languages in its order of preference (LANGUAGE,
// else the messages locale, as Qt reads them) that is English or has a catalogue among
// `shipped`. Under the C or POSIX messages locale the game stays English whatever LANGUAGE says,
// as every gettext program does.
QString ChooseLanguage(const QString& messagesLocale, const QStringList& uiLanguages, const QStringList& shipped);

// The messages locale of the environment: LC_ALL, else LC_MESSAGES, else LANG.
QString MessagesLocale();

}  // namespace tessarin
