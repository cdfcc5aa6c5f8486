// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Catalogues.h"

#include "LanguageChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>

namespace tessarin {

namespace {

// Catalogue files are named this prefix, then a language code, then ".qm".
const QString Prefix = QStringLiteral("tessarin_");

}  // namespace

Catalogues::Catalogues(const QString& folder, const QString& language)
{
    // An empty language installs nothing and leaves Installed false.
    if (language.isEmpty())
        return;
    // A code with no file, such as "en" or "pt", fails to load, and nothing is installed.
    if (game_.load(Prefix + language, folder))
        installed_ = QCoreApplication::installTranslator(&game_);
    // Without the game's own catalogue Qt's would leave the window half in one language.
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt's own catalogue is loaded only when the game's catalogue is installed.
    if (installed_ && qt_.load(QStringLiteral("qtbase_") + language, qtFolder))
        qtInstalled_ = QCoreApplication::installTranslator(&qt_);
}

Catalogues::~Catalogues()
{
    // Removal happens in reverse order of installation.
    if (qtInstalled_)
        QCoreApplication::removeTranslator(&qt_);
    if (installed_)
        QCoreApplication::removeTranslator(&game_);
}

QString Catalogues::DesktopLanguage(const QString& folder)
{
    return ChooseLanguage(MessagesLocale(), QLocale::system().uiLanguages(), Shipped(folder));
}

QStringList Catalogues::Shipped(const QString& folder)
{
    QStringList languages;
    // Files are listed sorted by name. The prefix and the three characters of ".qm" are cut off,
    // so "tessarin_de.qm" gives "de".
    for (const QString& file : QDir(folder).entryList({Prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        languages << file.mid(Prefix.size()).chopped(3);
    return languages;
}

QString Catalogues::ProgramFolder()
{
    // The macro's text is joined to "/" at compile time as adjacent string literals.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" TESSARIN_TRANSLATIONS_FROM_PROGRAM);
}

}  // namespace tessarin
