// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Catalogues.h"
#include "FindScoreWindow.h"
#include "GameTexts.h"
#include "MainWindowFixture.h"
#include "ModalAnswerer.h"
#include "QtPrompter.h"
#include "RecordingSurface.h"
#include "frmScore.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <tuple>
#include <vector>

namespace tessarin::testing {
namespace {

// How a player of each language reads the player on turn: the human, then Computer1 to 3.
struct Language {
    // The four entries are indexed by IndexOf(player). Each is only a piece that the status label
    // must contain, not the whole label.
    const char* code;
    std::array<const char*, 4> onTurn;
};

// The English entry comes from the whole sentence "Status: Your Turn", so it keeps that capital T.
const Language Languages[] = {
    {"en", {"Your Turn", "Computer1", "Computer2", "Computer3"}},
    {"de", {"du", "Computer 1", "Computer 2", "Computer 3"}},
    {"fr", {"à vous", "Ordinateur\u00a01", "Ordinateur\u00a02", "Ordinateur\u00a03"}},
    {"es", {"tú", "Computadora 1", "Computadora 2", "Computadora 3"}},
};

// A desktop's text size: a factor of the toolkit's font, or a size in points.
struct TextSize {
    // A positive `points` overrides `factor`; `factor` is used only when `points` is 0.
    const char* name;
    qreal factor;
    qreal points;
};

const TextSize Sizes[] = {{"1x", 1, 0}, {"1.25x", 1.25, 0}, {"1.5x", 1.5, 0}, {"2x", 2, 0}, {"28pt", 0, 28}};

using Case = std::tuple<Language, TextSize>;

// A case is named like "de at 1.5x".
void PrintTo(const Case& c, std::ostream* out)
{
    *out << std::get<0>(c).code << " at " << std::get<1>(c).name;
}

// Each text of the main window, its boxes and the score window, in every language at every text
// size: a value of the game (a tail, the player on turn, a game's number, a score) is in what is
// drawn, drawn whole inside its window, and no two texts overlap.
class TextSizesTest : public ::testing::TestWithParam<Case> {
protected:
    // Members are built before this body runs, so the fixture exists already. Each test calls
    // Build only afterwards, and so its windows get the scaled font and the installed catalogues.
    TextSizesTest() : defaultFont_(QApplication::font())
    {
        const auto& [language, size] = GetParam();
        QFont font = defaultFont_;
        // A default of 10 points at 1.25x becomes 12.5 points; the 28pt case sets 28 whatever the
        // default.
        font.setPointSizeF(size.points > 0 ? size.points : defaultFont_.pointSizeF() * size.factor);
        QApplication::setFont(font);
        // English is the source language and needs no catalogue.
        if (QString::fromLatin1(language.code) != u"en") {
            catalogues_ = std::make_unique<Catalogues>(QStringLiteral(TESSARIN_BUILD_TRANSLATIONS_DIR),
                                                       QString::fromLatin1(language.code));
            EXPECT_TRUE(catalogues_->Installed());
        }
    }
    // Restores the font so the next case scales from the toolkit default rather than from this
    // case's size. catalogues_ is destroyed after this body, which removes the translators.
    ~TextSizesTest() override { QApplication::setFont(defaultFont_); }

    const Language& language() const { return std::get<0>(GetParam()); }

    // The label shows `value` whole, drawn inside its own width and its window.
    static void ExpectShows(const QLabel* label, const QString& value)
    {
        const QString shown = label->text();
        EXPECT_TRUE(shown.contains(value)) << "'" << shown.toStdString() << "' hides " << value.toStdString();
        // Measures the whole shown text, not just the value, in the label's own font against the
        // label's size.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(shown), label->width()) << shown.toStdString();
        EXPECT_LE(label->fontMetrics().height(), label->height()) << shown.toStdString();
        const QWidget* client = label->parentWidget();
        // The geometry is in the parent's coordinates, so it is compared with the parent's own
        // rect.
        EXPECT_LE(label->geometry().bottom(), client->rect().bottom()) << shown.toStdString() << " cut off below";
    }

    void ExpectApart(const frmMain& window)
    {
        // The four widgets are listed left to right. right() is x + width - 1, so "less than the
        // next x" allows two widgets to touch but not to overlap.
        const QWidget* order[] = {window.lStatus, window.lTail, window.rTail, window.cmdPass};
        for (int i = 0; i + 1 < 4; ++i)
            EXPECT_LT(order[i]->geometry().right(), order[i + 1]->x()) << "text " << i << " runs into the next one";
    }

    MainWindowFixture fixture{FixedClock{12}, 8};

private:
    QFont defaultFont_;
    std::unique_ptr<Catalogues> catalogues_;
};

TEST_P(TextSizesTest, MainWindowShowsTheTailsAndThePlayerOnTurn)
{
    // The timer is stopped so computer turns advance only through Tick, one at a time, while each
    // label is checked.
    fixture.Build();
    fixture.window->Timer1->stop();
    fixture.Show();
    frmMain& window = *fixture.window;
    // The human leads: the card's two values are the tails.
    QTest::mouseClick(window.PicField, Qt::LeftButton, {}, MainWindowFixture::OnField(277 + 20, 391 + 50));
    // Asserted so that the tails read below are values laid from a card, not the empty-chain
    // marker.
    ASSERT_FALSE(fixture.state().ChainEmpty());
    ExpectShows(window.lTail, QString::number(fixture.state().LeftTail));
    ExpectShows(window.rTail, QString::number(fixture.state().RightTail));
    for (const Player player : Players) {
        // Arrange puts the given player on turn; Tick then runs one timer step, which rewrites
        // lStatus.
        fixture.Arrange(fixture.Now().Turn(player));
        fixture.Tick();
        ExpectShows(window.lStatus, QString::fromUtf8(language().onTurn.at(IndexOf(player))));
        ExpectApart(window);
    }
}

TEST_P(TextSizesTest, BoxesShowTheirValuesWhole)
{
    fixture.Build();
    fixture.window->Timer1->stop();
    fixture.Show();
    std::vector<QString> seen;
    // Runs for each modal box while it is open. A word-wrapped label's size hint does not give its
    // wrapped height, so the height it needs at its actual width is asked for. Closing the box
    // lets the blocking prompt return, so the next one can open.
    ModalAnswerer answerer([&seen](QWidget* box) {
        const QRect screen = box->screen()->availableGeometry();
        EXPECT_TRUE(screen.contains(box->frameGeometry()))
            << box->windowTitle().toStdString() << " leaves the screen: " << box->frameGeometry().width() << "x"
            << box->frameGeometry().height();
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            seen.push_back(label->text());
            const QSize needed = label->wordWrap()
                                     ? QSize(label->width(), label->heightForWidth(label->width()))
                                     : label->sizeHint();
            EXPECT_GE(label->height(), needed.height()) << label->text().toStdString();
            EXPECT_GE(label->width(), needed.width()) << label->text().toStdString();
        }
        box->close();
    });
    // Must be armed before the prompts, since each MsgBox or InputBox call blocks until its box
    // closes.
    answerer.Arm();
    QtPrompter prompter(fixture.window);
    prompter.MsgBox(GameTexts::MessageText({Message::Kind::ComputerWon, Player::Computer3}).toStdString());
    prompter.MsgBox(GameTexts::MessageText({Message::Kind::CardValues, Player::Human, {2, 5}}).toStdString());
    prompter.InputBox(GameTexts::TailQuestion().toStdString(), GameTexts::TailQuestionTitle().toStdString(), "1");
    answerer.Disarm();
    // One visible text label per box is expected: the message or the input's question. Window
    // titles are not labels.
    ASSERT_EQ(seen.size(), 3U);
    // The 3 is in "Computer3 won", the 2 and 5 are the card's values, and the 1 and 2 are the
    // question's choices.
    EXPECT_TRUE(seen[0].contains(u'3')) << seen[0].toStdString();
    EXPECT_TRUE(seen[1].contains(u'2') && seen[1].contains(u'5')) << seen[1].toStdString();
    EXPECT_TRUE(seen[2].contains(u'1') && seen[2].contains(u'2')) << seen[2].toStdString();
}

TEST_P(TextSizesTest, ScoreWindowShowsEveryHeaderAndResult)
{
    fixture.Build();
    fixture.window->Timer1->stop();
    // Ten games: Computer2 won game 3 and the human game 10, the rest blocked.
    Module1& module = fixture.module;
    // Ten games are scored and the match is on its eleventh. Every result is 10 + game + index,
    // never 0; for example, game 2 for Computer1 is 10 + 2 + 1 = 13. So only the two results set
    // to 0 below are wins.
    module.GameNo = 11;
    for (int game = 1; game <= GamesPerMatch; ++game)
        for (const Player player : Players)
            module.Score(player, game) = Result{static_cast<std::uint8_t>(10 + game + IndexOf(player))};
    module.Score(Player::Computer2, 3) = Result{0};
    module.Score(Player::Human, 10) = Result{0};
    // The menu action opens the score window, and FindScoreWindow looks it up among the open
    // widgets.
    fixture.window->mnScore->trigger();
    frmScore* window = FindScoreWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->screen()->availableGeometry().contains(window->geometry()))
        << "the table leaves the screen: " << window->geometry().x() << "," << window->geometry().width();

    const PictureBox& picture = window->Picture();
    const QRectF area(0, 0, picture.ScaleWidth(), picture.ScaleHeight());
    RecordingSurface table(picture.ScaleWidth(), picture.ScaleHeight(), 0xFFFFFF);
    // The table is drawn again on a recording surface with the window's own labels and layout.
    // This turns each printed text into a position that can be checked.
    DrawScoreTable(table, module, window->Labels(), window->Layout());
    const QFontMetricsF metrics(picture.font());
    std::vector<std::pair<QString, QRectF>> texts;
    for (const DrawOp& op : table.Ops()) {
        if (op.kind != DrawOp::Kind::Print)
            continue;
        const QString text = QString::fromStdString(op.text);
        // Each text's box is taken from its print position, the picture font's width for the text
        // and one line's height.
        const QRectF place(op.x1, op.y1, metrics.horizontalAdvance(text), metrics.height());
        EXPECT_TRUE(area.contains(place)) << text.toStdString() << " is cut off";
        // Each text is checked against every earlier one, so each pair is tried once.
        for (const auto& [other, otherPlace] : texts)
            EXPECT_FALSE(place.intersects(otherPlace)) << text.toStdString() << " runs into " << other.toStdString();
        texts.emplace_back(text, place);
    }
    // The corner, four names, ten headers and forty results.
    ASSERT_EQ(texts.size(), 55U);
    // The check relies on the print order: the corner first, then the ten game headers at
    // positions 1 to 10. The player names and the results come from position 11 on.
    for (int game = 1; game <= GamesPerMatch; ++game)
        EXPECT_TRUE(texts.at(game).first.endsWith(QString::number(game))) << texts.at(game).first.toStdString();
    int wins = 0;
    for (std::size_t i = 11; i < texts.size(); ++i)
        wins += texts[i].first == GameTexts::Win() ? 1 : 0;
    // The two wins are Computer2 in game 3 and the human in game 10.
    EXPECT_EQ(wins, 2);
}

// Every language is paired with every text size: 4 × 5 = 20 cases.
INSTANTIATE_TEST_SUITE_P(Shipped, TextSizesTest,
                         ::testing::Combine(::testing::ValuesIn(Languages), ::testing::ValuesIn(Sizes)));

}  // namespace
}  // namespace tessarin::testing
