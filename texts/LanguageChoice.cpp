// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "LanguageChoice.h"

#include <QLocale>

namespace tessarin {

namespace {

// True for an unset messages locale and for the C or POSIX locale, with or without a codeset or
// modifier, such as "C.UTF-8" or "C@euro".
bool IsPlainC(const QString& locale)
{
    return locale.isEmpty() || locale == u"C" || locale == u"POSIX" || locale.startsWith(u"C.") ||
           locale.startsWith(u"C@");
}

}  // namespace

// Walks the UI languages in order and stops at the first that decides. An English entry yields
// empty, and an entry QLocale reads as the C language is skipped. Otherwise the full locale name
// ("pt_BR") is tried before the bare language code ("pt"), so "pt_PT" still finds a "pt"
// catalogue.
QString ChooseLanguage(const QString& messagesLocale, const QStringList& uiLanguages, const QStringList& shipped)
{
    if (IsPlainC(messagesLocale))
        return {};
    for (const QString& wanted : uiLanguages) {
        const QLocale locale(wanted);
        if (locale.language() == QLocale::C)
            continue;
        if (locale.language() == QLocale::English)
            return {};
        if (shipped.contains(locale.name()))
            return locale.name();
        const QString language = QLocale::languageToCode(locale.language());
        if (shipped.contains(language))
            return language;
    }
    return {};
}

QString MessagesLocale()
{
    // The first non-empty variable wins, so a set but empty LC_ALL counts as unset.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value;
    }
    return {};
}

}  // namespace tessarin
