// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnnouncingWindowAccessible.h"
#include "AccessibleEvents.h"
#include "FieldAccessible.h"
#include "FindScoreWindow.h"
#include "GameAnnouncer.h"
#include "GameModel.h"
#include "GameTexts.h"
#include "Module1.h"
#include "PictureBox.h"
#include "Position.h"
#include "ScriptedPlayer.h"
#include "ScoreTableAccessible.h"
#include "ScoreWindowHolder.h"
#include "SeededRandom.h"
#include "DealQueue.h"
#include "frmScore.h"
#include "pic.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QMainWindow>
#include <QTest>

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace tessarin::testing {
namespace {

using ::testing::ElementsAre;

struct Heard {
    QAccessible::Event type;
    QAccessible::Role role;
    QAccessible::Role parentRole;
    std::string name;
    bool focusable;
    QAccessibleInterface* line;

    friend bool operator==(const Heard& a, const Heard& b)
    {
        return a.type == b.type && a.role == b.role && a.parentRole == b.parentRole && a.name == b.name &&
               a.focusable == b.focusable;
    }
};

std::vector<Heard>& Recorded()
{
    static std::vector<Heard> recorded;
    return recorded;
}

void Record(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    Recorded().push_back({event->type(), iface->role(), iface->parent()->role(),
                          iface->text(QAccessible::Name).toStdString(), iface->state().focusable != 0, iface});
}

Heard Shown(const std::string& name)
{
    return {QAccessible::ObjectShow, QAccessible::Notification, QAccessible::StatusBar, name, false, nullptr};
}

// A match after two games: the first won by the player, the second by Computer1.
Module1 TwoGames()
{
    Module1 module;
    module.GameNo = 3;
    const int results[2][4] = {{0, 12, 5, 9}, {7, 0, 25, 3}};
    for (int game = 1; game <= 2; ++game) {
        for (const Player player : Players)
            module.Score(player, game) = Result{static_cast<std::uint8_t>(results[game - 1][IndexOf(player)])};
    }
    return module;
}

// Events as the accessibility bridge would get them, recorded in place of a bridge: the offscreen
// platform has none.
class Listening : public ::testing::Test {
protected:
    Listening()
    {
        Recorded().clear();
        AccessibleEvents::Channel() = {[] { return true; }, &Record};
    }
    ~Listening() override { AccessibleEvents::Channel() = {}; }
};

class AnnouncerTest : public Listening {
protected:
    // The first game of a match, dealt so, with the computers making the moves they are given.
    void Deal()
    {
        QueueDeal(random, {{
                              {"35", "00", "02", "03", "04", "05", "06"},
                              {"56", "46", "11", "12", "14", "15", "16"},
                              {"22", "23", "24", "25", "26", "33", "34"},
                              {"13", "36", "44", "45", "55", "66", "01"},
                          }});
        model.SeatPlayer(Player::Computer1, &computer1);
        model.SeatPlayer(Player::Computer2, &computer2);
        model.SeatPlayer(Player::Computer3, &computer3);
        model.StartMatch();
        model.NewGame();
    }

    // Computer3's pass blocks a game on tails 0 and 0: the human, left with 0-1 alone, leads the
    // next one.
    void Block()
    {
        const GameState& s = model.State();
        model.StartFrom(Position(s).Tails(0, 0).CouldMove({false, false, false, true}).Keep(Player::Human, {}).Holds(
                                       Player::Human, 1, {0, 1}).Turn(Player::Computer3).State());
        model.MoveOnTurn();
    }

    Module1 module;
    SeededRandom random;
    GameModel model{module, random};
    ScriptedPlayer computer1{{Move{{5, 6}, End::Right}, Move{{4, 6}, End::Right}}};
    ScriptedPlayer computer2{{std::nullopt}};
    ScriptedPlayer computer3{{Move{{1, 3}, End::Left}}};
    QWidget window;
};

TEST_F(AnnouncerTest, EachMoveTurnAndPassIsShownOnceAsANotificationInAStatusBar)
{
    GameAnnouncer announcer(model, &window);

    Deal();
    model.HumanPlays({3, 5});
    model.MoveOnTurn();
    model.MoveOnTurn();
    model.MoveOnTurn();
    // A card of the human's that fits no tail is told by its box.
    model.HumanPlays({0, 0});
    model.HumanPasses();
    model.MoveOnTurn();

    EXPECT_THAT(Recorded(), ElementsAre(Shown("Game 1. Your turn, any card leads"), Shown("You lead with 3:5"),
                                        Shown("Computer1 plays 5:6 at the right end"),
                                        Shown("Computer2 cannot move"), Shown("Computer3 plays 1:3 at the left end"),
                                        Shown("Your turn. Left tail 1, right tail 6"), Shown("You pass"),
                                        Shown("Computer1 plays 6:4 at the right end")));
    // A move and the turn it hands on are told together: each on a line of its own.
    EXPECT_NE(Recorded().at(4).line, Recorded().at(5).line);
    EXPECT_EQ(Recorded().at(4).line->text(QAccessible::Name), "Computer3 plays 1:3 at the left end");
}

TEST_F(AnnouncerTest, NoTurnIsToldOnceTheGameHasEndedAndEachRecordedGameIsReadOut)
{
    Deal();
    GameAnnouncer announcer(model, &window);
    Block();
    // The turn goes to the human, who leads the next game, after the end: nobody is told.
    EXPECT_THAT(Recorded(), ElementsAre(Shown("Computer3 cannot move"),
                                        Shown("Score. Game 1: Player 1, Computer1 44, Computer2 43, Computer3 53")));

    EXPECT_EQ(GameTexts::GameScored(3, {0, 12, 5, 9}), "Game 3: Player Win, Computer1 12, Computer2 5, Computer3 9");
    EXPECT_EQ(GameTexts::GameDealt(4, Player::Computer2), "Game 4. Computer2 leads");
    EXPECT_EQ(GameTexts::Played(Player::Computer3, {4, 6}, End::Left, true), "Computer3 leads with 4:6");
    EXPECT_EQ(GameTexts::Played(Player::Human, {4, 6}, End::Left, false), "You play 4:6 at the left end");
}

// A screen reader that comes up after the deal hears it while nobody has played.
TEST_F(AnnouncerTest, AnAnnouncerMadeAfterTheDealTellsItUntilTheFirstCard)
{
    {
        GameAnnouncer before(model, &window);
        model.StartMatch();
        before.TellDealtGame();
    }
    Deal();
    GameAnnouncer announcer(model, &window);
    announcer.TellDealtGame();
    model.HumanPlays({3, 5});
    announcer.TellDealtGame();

    EXPECT_THAT(Recorded(), ElementsAre(Shown("Game 1. Your turn, any card leads"), Shown("You lead with 3:5")));
}

// The score window opens without the focus: its name and what it shows are told as it opens.
TEST_F(AnnouncerTest, TheScoreWindowIsToldByItsNameWithTheGamesItShows)
{
    GameAnnouncer announcer(model, &window);
    model.StartMatch();
    announcer.ScoreAsked();

    Deal();
    Block();
    const std::string recorded = Recorded().back().name;
    EXPECT_EQ(recorded.rfind("Score. Game 1: Player ", 0), 0U) << recorded;

    module = TwoGames();
    announcer.ScoreAsked();

    EXPECT_EQ(Recorded().front(), Shown("Score"));
    EXPECT_EQ(Recorded().back(), Shown("Score. Game 1: Player Win, Computer1 12, Computer2 5, Computer3 9. "
                                      "Game 2: Player 7, Computer1 Win, Computer2 25, Computer3 3"));
}

TEST_F(AnnouncerTest, TheAnnouncementsLeaveTheWindowsChildrenAndFocusAlone)
{
    QAccessibleInterface* before = QAccessible::queryAccessibleInterface(&window);
    const int children = before->childCount();
    {
        GameAnnouncer announcer(model, &window);
        model.StartMatch();
        model.NewGame();
        EXPECT_EQ(before->childCount(), children);
        EXPECT_EQ(announcer.Line()->parent()->parent(), before);
        EXPECT_FALSE(announcer.Line()->state().focusable);
        EXPECT_TRUE(announcer.Line()->rect().isEmpty());
    }
    model.NewGame();
    EXPECT_EQ(Recorded().size(), 1U);
}

// A screen reader finds where a spoken line sits by asking each parent for its index among its
// children: the bar must be one of the main window's children while it exists.
TEST_F(AnnouncerTest, TheMainWindowListsTheBarWhileItExists)
{
    QAccessible::installFactory(&AnnouncingWindowAccessible::Factory);
    QMainWindow mainWindow;
    mainWindow.setCentralWidget(new QWidget);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&mainWindow);
    const int children = iface->childCount();
    {
        GameAnnouncer announcer(model, &mainWindow);
        QAccessibleInterface* bar = announcer.Line()->parent();
        ASSERT_EQ(bar->parent(), iface);
        EXPECT_EQ(iface->childCount(), children + 1);
        EXPECT_EQ(iface->indexOfChild(bar), children);
        EXPECT_EQ(iface->child(children), bar);
        EXPECT_GE(bar->indexOfChild(announcer.Line()), 0);
    }
    EXPECT_EQ(iface->childCount(), children);
    EXPECT_EQ(iface->child(children), nullptr);
    QAccessible::removeFactory(&AnnouncingWindowAccessible::Factory);
}

class ScoreTableAccessibleTest : public Listening {
protected:
    ScoreTableAccessibleTest() { QAccessible::installFactory(&ScoreTableAccessible::Factory); }
    ~ScoreTableAccessibleTest() override { QAccessible::removeFactory(&ScoreTableAccessible::Factory); }

    Module1 module = TwoGames();
};

// With the keyboard in the score window, each arrow moves the focus to a cell, as a screen reader
// reads it with its row's header; the edges hold. (The offscreen platform has no bridge to carry
// the focus events: the end-to-end game by ear hears them.)
TEST_F(ScoreTableAccessibleTest, TheArrowsMoveTheFocusFromCellToCell)
{
    ScoreWindowHolder holder(module, GameTexts::ScoreTable());
    holder.TakeKeyboard();
    frmScore* window = FindScoreWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->Picture().hasFocus(); }));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&window->Picture());
    std::vector<std::string> focused;
    const auto read = [&] {
        QAccessibleInterface* cell = table->focusChild();
        focused.push_back(cell == nullptr ? "none"
                                          : cell->tableCellInterface()->rowHeaderCells().at(0)->text(QAccessible::Name).toStdString() +
                                                " " + cell->text(QAccessible::Name).toStdString() +
                                                (cell->state().focused ? "" : " unfocused"));
    };
    read();
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up,
                              Qt::Key_Up, Qt::Key_End, Qt::Key_Home}) {
        QTest::keyClick(&window->Picture(), key);
        read();
    }
    window->Picture().clearFocus();
    read();
    delete window;
    EXPECT_THAT(focused, ElementsAre("Player 7", "Computer1 Win", "Computer2 25", "Computer2 5", "Computer2 5",
                                     "Computer1 12", "Player Win", "Player Win", "Player ", "Player Win", "none"));
}

TEST_F(ScoreTableAccessibleTest, TheTableReadsCellByCellWithItsHeaders)
{
    ScoreWindowHolder holder(module, GameTexts::ScoreTable());
    holder.Show();
    frmScore* window = FindScoreWindow();
    ASSERT_NE(window, nullptr);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&window->Picture());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Score");
    QAccessibleTableInterface* grid = table->tableInterface();
    ASSERT_NE(grid, nullptr);
    // The names first, as drawn, then a column by game.
    ASSERT_EQ(grid->rowCount(), 4);
    ASSERT_EQ(grid->columnCount(), 11);

    const char* expected[4][4] = {{"Player", "Win", "7", ""},
                                  {"Computer1", "12", "Win", ""},
                                  {"Computer2", "5", "25", ""},
                                  {"Computer3", "9", "3", ""}};
    const char* columns[4] = {"Player", "Game 1", "Game 2", "Game 3"};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            QAccessibleInterface* cell = grid->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->role(), column == 0 ? QAccessible::RowHeader : QAccessible::Cell);
            EXPECT_EQ(cell->text(QAccessible::Name), expected[row][column]) << row << "," << column;
            QAccessibleTableCellInterface* place = cell->tableCellInterface();
            ASSERT_NE(place, nullptr);
            EXPECT_EQ(place->rowIndex(), row);
            EXPECT_EQ(place->columnIndex(), column);
            EXPECT_EQ(place->rowHeaderCells().at(0)->text(QAccessible::Name), expected[row][0]);
            EXPECT_EQ(place->columnHeaderCells().at(0)->text(QAccessible::Name), columns[column]);
            EXPECT_EQ(table->indexOfChild(cell), row * 11 + column);
            EXPECT_EQ(table->child(row * 11 + column), cell);
        }
    }
    EXPECT_EQ(grid->cellAt(3, 10)->text(QAccessible::Name), "");
    EXPECT_EQ(grid->cellAt(4, 0), nullptr);
    delete window;
}

TEST(NoticeAccessibleTest, TheNoticeItsPictureAndItsButtonAreNamed)
{
    pic notice;
    EXPECT_EQ(notice.accessibleName(), "Tessarin notice");
    EXPECT_THAT(notice.Image1->accessibleName().toStdString(), ::testing::HasSubstr("three computer players"));
    EXPECT_EQ(notice.Command1->text(), "X");
    EXPECT_EQ(notice.Command1->accessibleDescription(), "closes the notice");
    EXPECT_TRUE(notice.windowTitle().isEmpty());
}

}  // namespace
}  // namespace tessarin::testing
