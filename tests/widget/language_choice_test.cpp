// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LanguageChoice.h"

#include <gtest/gtest.h>

namespace tessarin::testing {
namespace {

struct Choice {
    const char* messagesLocale;
    QStringList uiLanguages;  // as Qt reads LANGUAGE, else the messages locale
    const char* expected;     // empty: English
};

TEST(LanguageChoiceTest, FollowsTheDesktopsOrderOfLanguages)
{
    const QStringList shipped{"de", "es", "fr", "pt_BR"};
    const Choice choices[] = {
        {"de_DE.UTF-8", {"de-DE"}, "de"},
        {"de_AT.UTF-8", {"de-AT"}, "de"},
        {"es_MX.UTF-8", {"es-MX"}, "es"},
        {"fr_CA.UTF-8", {"fr-CA"}, "fr"},
        {"pt_BR.UTF-8", {"pt-BR"}, "pt_BR"},
        {"pt_PT.UTF-8", {"pt-PT"}, ""},
        {"en_US.UTF-8", {"en-US"}, ""},
        {"en_US.UTF-8", {"fr", "de"}, "fr"},  // LANGUAGE=fr:de
        {"de_DE.UTF-8", {"it", "de"}, "de"},  // no Italian catalogue: the next one
        {"de_DE.UTF-8", {"en-GB", "de"}, ""},  // English comes first
        {"ja_JP.UTF-8", {"ja-JP"}, ""},
        {"C.UTF-8", {"de"}, ""},  // gettext's rule: C is English whatever LANGUAGE says
        {"C", {"de"}, ""},
        {"POSIX", {"fr"}, ""},
        {"", {"de"}, ""},
    };
    for (const Choice& choice : choices)
        EXPECT_EQ(ChooseLanguage(QString::fromLatin1(choice.messagesLocale), choice.uiLanguages, shipped),
                  QString::fromLatin1(choice.expected))
            << choice.messagesLocale << " " << choice.uiLanguages.join(u':').toStdString();
}

}  // namespace
}  // namespace tessarin::testing
