// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Catalogues.h"
#include "FindScoreWindow.h"
#include "FixedClock.h"
#include "GameTexts.h"
#include "ModalAnswerer.h"
#include "Module1.h"
#include "PictureBox.h"
#include "Position.h"
#include "QtPrompter.h"
#include "RecordingSurface.h"
#include "SeededRandom.h"
#include "frmMain.h"
#include "frmScore.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

namespace tessarin::testing {
namespace {

// Where a text is shown, and the text.
using ShownTexts = std::vector<std::pair<QString, QString>>;

// A box's title, text and buttons, read while it is open.
void ReadBox(QWidget* box, const QString& where, ShownTexts& texts)
{
    texts.emplace_back(where + " title", box->windowTitle());
    if (auto* message = qobject_cast<QMessageBox*>(box))
        texts.emplace_back(where, message->text());
    if (auto* input = qobject_cast<QInputDialog*>(box))
        texts.emplace_back(where, input->labelText());
    for (const QAbstractButton* button : box->findChildren<QAbstractButton*>())
        texts.emplace_back(where + " button", button->text().remove(u'&'));
}

// Every text of the window, its boxes, the score window and the field as a screen reader reads
// it, in one game played the same way each time.
ShownTexts ReadEveryText()
{
    ShownTexts texts;
    Module1 module;
    FixedClock clock{11};
    SeededRandom random{11};
    auto* window = new frmMain(module, clock, random);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));

    texts.emplace_back("title", window->windowTitle());
    for (const QLabel* label : {window->lStatus, window->lTail, window->rTail})
        texts.emplace_back("label at start", label->text());
    texts.emplace_back("button", window->cmdPass->text());
    for (const QAction* title : window->menuBar()->actions()) {
        texts.emplace_back("menu", title->text());
        if (title->menu() != nullptr)
            for (const QAction* item : title->menu()->actions())
                if (!item->isSeparator())
                    texts.emplace_back("menu item", item->text());
    }

    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(window->PicField);
    const auto readField = [&texts, field](const QString& when) {
        texts.emplace_back("field", field->text(QAccessible::Name));
        for (int list = 0; list < field->childCount(); ++list) {
            QAccessibleInterface* items = field->child(list);
            texts.emplace_back("list " + when, items->text(QAccessible::Name));
            for (int i = 0; i < items->childCount(); ++i) {
                texts.emplace_back("card " + when, items->child(i)->text(QAccessible::Name));
                // Only the hand's cards are described.
                if (list == 0)
                    texts.emplace_back("card description " + when, items->child(i)->text(QAccessible::Description));
            }
        }
    };
    readField("at start");

    // The human leads, then every turn and tail label as the model moves on.
    QTest::mouseClick(window->PicField, Qt::LeftButton, {}, QPoint(277 + 20, 391 + 50) + QPoint(2, 2));
    for (const QLabel* label : {window->lTail, window->rTail})
        texts.emplace_back("tail label", label->text());
    const auto arrange = [window](const Position& position) { window->Model().StartFrom(position.State()); };
    const auto now = [window] { return Position(window->Table().State()); };
    for (const Player player : {Player::Computer2, Player::Human}) {
        arrange(now().Turn(player));
        window->Table().Timer1_Timer();
        texts.emplace_back("status label", window->lStatus->text());
    }
    readField("after a move");

    ModalAnswerer answerer([&texts](QWidget* box) { ReadBox(box, "box", texts); });
    answerer.Arm();
    // The window's boxes, each with its text as the window gives it; most of them come up only
    // at the end of a game, which this one does not reach.
    QtPrompter prompter(window);
    const Message messages[] = {{Message::Kind::UnableToMove},
                                {Message::Kind::HumanWon, Player::Human},
                                {Message::Kind::ComputerWon, Player::Computer3},
                                {Message::Kind::NoOneCanMove},
                                {Message::Kind::CardValues, Player::Human, {2, 5}}};
    for (const Message& message : messages)
        prompter.MsgBox(GameTexts::MessageText(message).toStdString());
    // A card that fits both tails crosswise brings the window's own question.
    arrange(now().Tails(3, 5).Holds(Player::Human, 1, {3, 5}).Turn(Player::Human));
    window->Table().cCard_Click({3, 5});
    // A game in the table, so that it shows its winner's word: Computer3 lays its last card.
    const Card last = window->Table().State().Hand(Player::Computer3, 1);
    arrange(now().Keep(Player::Computer3, {1}).Tails(last.Left, last.Left).Turn(Player::Computer3));
    window->Table().Timer1_Timer();
    answerer.Disarm();
    window->menuBar()->actions().at(1)->trigger();
    frmScore* score = FindScoreWindow();
    EXPECT_NE(score, nullptr);
    if (score != nullptr) {
        texts.emplace_back("score title", score->windowTitle());
        RecordingSurface table(629, 189, 0xFFFFFF);
        DrawScoreTable(table, module, GameTexts::ScoreTable());
        for (const DrawOp& op : table.Ops())
            if (op.kind == DrawOp::Kind::Print)
                texts.emplace_back("score table", QString::fromStdString(op.text));
        delete score;
    }
    delete window;
    return texts;
}

QString Digits(const QString& text)
{
    return QString(text).remove(QRegularExpression(QStringLiteral("[^0-9]")));
}

// Names, card values and scores read the same in every language.
bool SameInEveryLanguage(const QString& text)
{
    return text == u"Tessarin" || !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]")));
}

struct Language {
    const char* code;
    // Words this language shares with English, as a player of it writes them.
    QStringList sameAsEnglish;
    // A few texts as a player of the language reads them, the standard buttons among them.
    std::map<QString, QString> spotChecks;
};

void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.code;
}

const Language Languages[] = {
    {"de",
     {"OK"},
     {{"Pass", "Passen"}, {"Status: Computer2", "Am Zug: Computer 2"}, {"face down", "verdeckt"},
      {"Cancel", "Abbrechen"}, {"Game 10", "Spiel 10"}}},
    {"fr",
     {"OK"},
     {{"Pass", "Passer"}, {"Status: Computer2", QString::fromUtf8("Tour\u00a0: Ordinateur\u00a02")},
      {"face down", QString::fromUtf8("face cachée")}, {"Cancel", "Annuler"}, {"Game 10", "Partie 10"}}},
    {"es",
     {},
     {{"Pass", "Pasar"}, {"Status: Computer2", "Turno: Computadora 2"}, {"face down", "boca abajo"},
      {"OK", "Aceptar"}, {"Cancel", "Cancelar"}, {"Game 10", "Juego 10"}}},
};

class TranslatedTextsTest : public ::testing::TestWithParam<Language> {};

TEST_P(TranslatedTextsTest, NoTextIsLeftInEnglish)
{
    const Language& language = GetParam();
    const ShownTexts english = ReadEveryText();
    ASSERT_GT(english.size(), 60U);
    const Catalogues catalogues(QStringLiteral(TESSARIN_BUILD_TRANSLATIONS_DIR), QString::fromLatin1(language.code));
    ASSERT_TRUE(catalogues.Installed());
    const ShownTexts shown = ReadEveryText();
    ASSERT_EQ(shown.size(), english.size());

    std::map<QString, QString> translationOf;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto& [where, englishText] = english[i];
        const QString& text = shown[i].second;
        ASSERT_EQ(shown[i].first, where);
        translationOf[englishText] = text;
        EXPECT_FALSE(text.isEmpty()) << where.toStdString() << ": " << englishText.toStdString();
        if (!SameInEveryLanguage(englishText) && !language.sameAsEnglish.contains(englishText)) {
            EXPECT_NE(text, englishText) << where.toStdString() << " left in English";
        }
        EXPECT_EQ(Digits(text), Digits(englishText)) << where.toStdString() << ": " << text.toStdString();
        // A line that starts with a blank shows as an indent.
        EXPECT_FALSE(text.contains(QStringLiteral("\n "))) << where.toStdString() << ": " << text.toStdString();
    }
    for (const auto& [englishText, expected] : language.spotChecks)
        EXPECT_EQ(translationOf[englishText].toStdString(), expected.toStdString()) << englishText.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Shipped, TranslatedTextsTest, ::testing::ValuesIn(Languages));

TEST(CataloguesTest, EnglishAndUnknownLanguagesInstallNothing)
{
    const ShownTexts english = ReadEveryText();
    for (const char* language : {"", "pt", "en"}) {
        const Catalogues catalogues(QStringLiteral(TESSARIN_BUILD_TRANSLATIONS_DIR), QString::fromLatin1(language));
        EXPECT_FALSE(catalogues.Installed()) << language;
        EXPECT_EQ(ReadEveryText(), english) << language;
    }
    EXPECT_EQ(Catalogues::Shipped(QStringLiteral(TESSARIN_BUILD_TRANSLATIONS_DIR)),
              QStringList({"de", "es", "fr"}));
}

}  // namespace
}  // namespace tessarin::testing
