// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

namespace tessarin {

// The game's catalogue of one language and Qt's own of the same language (the standard
// buttons, the command line's errors), installed while this lives. English needs none.
class Catalogues {
public:
    Catalogues(const QString& folder, const QString& language);
    ~Catalogues();
    Catalogues(const Catalogues&) = delete;
    Catalogues& operator=(const Catalogues&) = delete;

    // The desktop's language, as the environment names it, among the catalogues of `folder`.
    static QString DesktopLanguage(const QString& folder);
    // The languages with a catalogue in `folder`.
    static QStringList Shipped(const QString& folder);
    // Where the installed or built program keeps its catalogues, found from its own folder.
    static QString ProgramFolder();

    bool Installed() const { return installed_; }

private:
    QTranslator game_;
    QTranslator qt_;
    bool installed_ = false;
    bool qtInstalled_ = false;
};

}  // namespace tessarin
