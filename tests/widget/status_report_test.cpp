// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Catalogues.h"
#include "StatusReport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessarin::testing {
namespace {

// A game as the table saw it: the human leads 3-5, Computer1 lays 5-6 on the right, Computer2
// passes, Computer3 lays 1-3 on the left, the human passes, Computer1 lays 4-6 on the right.
const std::vector<TurnSeen> Game{
    {Player::Human, Card{3, 5}, End::Left, EmptyChain, 0},
    {Player::Computer1, Card{5, 6}, End::Right, 3, 5},
    {Player::Computer2, std::nullopt, End::Left, 3, 6},
    {Player::Computer3, Card{1, 3}, End::Left, 3, 6},
    {Player::Human, std::nullopt, End::Left, 1, 6},
    {Player::Computer1, Card{4, 6}, End::Right, 1, 6},
};

// Copies the first `turns` entries of Game, so `turns` may be at most six; First(1) is the human's
// lead alone, and First(4) runs through Computer3 laying 1-3.
std::vector<TurnSeen> First(std::size_t turns)
{
    // Iterator arithmetic takes a signed distance, hence the cast from the unsigned count.
    return {Game.begin(), Game.begin() + static_cast<std::ptrdiff_t>(turns)};
}

// Hands holding these many cards, the tails open and the player on turn.
GameState Table(std::array<int, PlayerCount> cards, std::uint8_t left, std::uint8_t right, Player turn)
{
    // Marks hand slots 1 to n as held for each player, so {5, 4, 6, 3} gives the human slots 1-5
    // and Computer3 slots 1-3. The cases pass EmptyChain with 0 as the two tails to stand for a
    // chain with no card.
    GameState state;
    for (const Player player : Players) {
        for (int slot = 1; slot <= cards.at(IndexOf(player)); ++slot)
            state.Hand(player, slot).InHand = true;
    }
    state.LeftTail = left;
    state.RightTail = right;
    state.Turn = turn;
    // Kept on so the reports tell whose turn it is; Over turns it off for the finished-game case.
    state.GameOn = true;
    return state;
}

// A match after two games: the first won by the player, the second by Computer1; the third is on.
Module1 TwoGames()
{
    // In the expected texts each player's points are the sum over the scored games: Computer2 has
    // 5 + 25 = 30 and the human 0 + 7 = 7. A result of 0 marks that game's winner.
    Module1 match;
    match.GameNo = 3;
    // Columns follow IndexOf order: the human, then Computer1 to Computer3.
    const int results[2][4] = {{0, 12, 5, 9}, {7, 0, 25, 3}};
    for (int game = 1; game <= 2; ++game) {
        for (const Player player : Players)
            match.Score(player, game) = Result{static_cast<std::uint8_t>(results[game - 1][IndexOf(player)])};
    }
    return match;
}

// With no game scored, the report says so instead of giving a points line.
Module1 FirstGame()
{
    Module1 match;
    match.GameNo = 1;
    return match;
}

// Takes the state by value and returns a changed copy, so the argument stays as it was.
GameState Over(GameState state)
{
    state.GameOn = false;
    return state;
}

// `asked` only names the case in the test output. `told` is built together with the list of cases
// rather than inside the test body, and no catalogue is installed there, so every expected text is
// English.
struct Case {
    const char* asked;
    QString told;
    std::string expected;
};

// Without this overload the test runner would print the Case as raw bytes; with it, a failure
// names the case by `asked`.
void PrintTo(const Case& c, std::ostream* out)
{
    *out << c.asked;
}

class StatusReportTest : public ::testing::TestWithParam<Case> {};

TEST_P(StatusReportTest, TellsTheStateInASentence)
{
    EXPECT_EQ(GetParam().told.toStdString(), GetParam().expected);
}

// Cards are told with the value that meets the chain on the inside. 4-6 laid on a right tail of 6
// reads 6:4, and 0-6 on a right tail of 6 reads 6:0, but 1-3 on a left tail of 3 stays 1:3. Recent
// tells only the turns after the human's last one, including a pass. With the whole Game, that
// leaves Computer1's final card. In the game-over case GameNo is 3, yet the text names game 2 as
// over.
INSTANTIATE_TEST_SUITE_P(
    English, StatusReportTest,
    ::testing::Values(
        Case{"tails", StatusReport::Tails(Table({5, 4, 6, 3}, 3, 5, Player::Human)), "Left tail 3, right tail 5"},
        Case{"empty chain, the human leads", StatusReport::Tails(Table({7, 7, 7, 7}, EmptyChain, 0, Player::Human)),
             "The chain is empty. Your turn, any card leads"},
        Case{"empty chain, a computer leads",
             StatusReport::Tails(Table({7, 7, 7, 7}, EmptyChain, 0, Player::Computer2)),
             "The chain is empty. Computer2 leads"},
        Case{"hands", StatusReport::Hands(Table({5, 4, 6, 3}, 3, 5, Player::Human)),
             "You 5, Computer1 4, Computer2 6, Computer3 3"},
        Case{"empty hands", StatusReport::Hands(Table({0, 1, 0, 2}, 3, 5, Player::Human)),
             "You 0, Computer1 1, Computer2 0, Computer3 2"},
        Case{"no move", StatusReport::Recent({}), "No move yet"},
        Case{"no move, whole game", StatusReport::WholeGame({}), "No move yet"},
        Case{"right after the human's card", StatusReport::Recent(First(1)), "Nothing since your move"},
        Case{"a round after the human's card", StatusReport::Recent(First(4)),
             "Computer1 played 5:6 at the right end. Computer2 passed. Computer3 played 1:3 at the left end"},
        Case{"after the human's pass", StatusReport::Recent(Game), "Computer1 played 6:4 at the right end"},
        Case{"the whole game", StatusReport::WholeGame(Game),
             "You led with 3:5. Computer1 played 5:6 at the right end. Computer2 passed. Computer3 played 1:3 at the "
             "left end. You passed. Computer1 played 6:4 at the right end"},
        Case{"a computer led and the human has not moved",
             StatusReport::Recent({{Player::Computer2, Card{6, 6}, End::Left, EmptyChain, 0},
                                   {Player::Computer3, Card{2, 6}, End::Left, 6, 6},
                                   {Player::Computer1, Card{0, 6}, End::Right, 2, 6}}),
             "Computer2 led with 6:6. Computer3 played 2:6 at the left end. Computer1 played 6:0 at the right end"},
        Case{"the first game", StatusReport::Game(Table({7, 7, 7, 7}, EmptyChain, 0, Player::Human), FirstGame()),
             "Game 1, your turn. No game scored yet"},
        Case{"a computer's turn", StatusReport::Game(Table({5, 4, 6, 3}, 3, 5, Player::Computer1), TwoGames()),
             "Game 3, Computer1's turn. Points: you 7, Computer1 12, Computer2 30, Computer3 12"},
        Case{"a game over", StatusReport::Game(Over(Table({0, 4, 6, 3}, 3, 5, Player::Human)), TwoGames()),
             "Game 2 is over. Points: you 7, Computer1 12, Computer2 30, Computer3 12"}));

// `expected` holds the five sentences in the order the test builds them.
struct Language {
    const char* code;
    std::vector<std::string> expected;
};

void PrintTo(const Language& language, std::ostream* out)
{
    *out << language.code;
}

class TranslatedStatusTest : public ::testing::TestWithParam<Language> {};

// One state, each of its sentences in the language.
TEST_P(TranslatedStatusTest, EverySentenceIsTranslated)
{
    // The catalogues stay installed only while this object lives and are removed when the test
    // ends, so the next English case is unaffected. The test stops at once if they are not
    // installed, because every sentence would then come out in English.
    const Catalogues catalogues(QStringLiteral(TESSARIN_BUILD_TRANSLATIONS_DIR), QString::fromLatin1(GetParam().code));
    ASSERT_TRUE(catalogues.Installed());
    // Computer2 is on turn with tails 1 and 4. The match is TwoGames, so the points line reads 7,
    // 12, 30 and 12 in every language.
    const GameState state = Table({5, 4, 6, 3}, 1, 4, Player::Computer2);
    const std::vector<std::string> told{
        StatusReport::Tails(state).toStdString(),
        StatusReport::Hands(state).toStdString(),
        StatusReport::Recent(First(4)).toStdString(),
        StatusReport::WholeGame(First(2)).toStdString(),
        StatusReport::Game(state, TwoGames()).toStdString(),
    };
    EXPECT_EQ(told, GetParam().expected);
}

// The French texts use a no-break space (U+00A0) between "Ordinateur" and its number and before
// the colon. A plain space there would fail the comparison.
INSTANTIATE_TEST_SUITE_P(
    Shipped, TranslatedStatusTest,
    ::testing::Values(
        Language{"de",
                 {"Linkes Ende 1, rechtes Ende 4", "Du 5, Computer 1 4, Computer 2 6, Computer 3 3",
                  "Computer 1 hat 5:6 ans rechte Ende gelegt. Computer 2 hat gepasst. Computer 3 hat 1:3 ans linke "
                  "Ende gelegt",
                  "Du hast mit 3:5 begonnen. Computer 1 hat 5:6 ans rechte Ende gelegt",
                  "Spiel 3, Computer 2 ist am Zug. Punkte: du 7, Computer 1 12, Computer 2 30, Computer 3 12"}},
        Language{"fr",
                 {"Bout gauche 1, bout droit 4",
                  "Vous 5, Ordinateur\u00a01 4, Ordinateur\u00a02 6, Ordinateur\u00a03 3",
                  "Ordinateur\u00a01 a posé 5:6 au bout droit. Ordinateur\u00a02 a passé. Ordinateur\u00a03 a posé "
                  "1:3 au bout gauche",
                  "Vous avez ouvert avec 3:5. Ordinateur\u00a01 a posé 5:6 au bout droit",
                  "Partie 3, au tour d’Ordinateur\u00a02. Points\u00a0: vous 7, Ordinateur\u00a01 12, "
                  "Ordinateur\u00a02 30, Ordinateur\u00a03 12"}},
        Language{"es",
                 {"Extremo izquierdo 1, extremo derecho 4", "Tú 5, Computadora 1 4, Computadora 2 6, Computadora 3 3",
                  "La Computadora 1 jugó 5:6 en el extremo derecho. La Computadora 2 pasó. La Computadora 3 jugó 1:3 en el "
                  "extremo izquierdo",
                  "Saliste con 3:5. La Computadora 1 jugó 5:6 en el extremo derecho",
                  "Juego 3, turno de la Computadora 2. Puntos: tú 7, Computadora 1 12, Computadora 2 30, Computadora 3 12"}}));

}  // namespace
}  // namespace tessarin::testing
