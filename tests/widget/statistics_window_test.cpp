// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"
#include "ModalAnswerer.h"
#include "RecordFile.h"
#include "RecordSaver.h"
#include "RecordText.h"
#include "frmStatistics.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace tessarin::testing {
namespace {

// Two standard matches and a good game: 21 games, 9 won, 8 lost, 4 blocked, 137 points.
const char* const Recorded = "tessarin-record 1\n"
                             "total matches 2 matches-won 1 games 21 won 9 lost 8 blocked 4 points 137 best-run 4 "
                             "current-run 0\n"
                             "level good matches 0 matches-won 0 games 1 won 0 lost 1 blocked 0 points 17 best-run 0 "
                             "current-run 0\n"
                             "level standard matches 2 matches-won 1 games 20 won 9 lost 7 blocked 4 points 120 "
                             "best-run 4 current-run 2\n"
                             "end\n";

QString RecordPath()
{
    // Tests read and write the same file the window's record uses.
    return RecordSaver::DataFolder() + '/' + RecordFile::FileName;
}

// The fixture is inherited, so the tests reach the window and state directly.
class StatisticsWindowTest : public ::testing::Test, protected MainWindowFixture {
protected:
    StatisticsWindowTest() : MainWindowFixture(FixedClock{11}, 11)
    {
        // The record is written before Build and Show, so the window built afterwards shows these
        // numbers.
        QDir().mkpath(RecordSaver::DataFolder());
        QFile file(RecordPath());
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(Recorded);
        file.close();
        Build();
        Show();
    }
    // Removing the file keeps one test's record, reset or added game out of the next test.
    ~StatisticsWindowTest() override { QFile::remove(RecordPath()); }

    frmStatistics& Open()
    {
        // The menu action opens the window, and StatisticsWindow then hands back the one it
        // opened.
        window->mnStatistics->trigger();
        frmStatistics* statistics = window->StatisticsWindow();
        EXPECT_NE(statistics, nullptr);
        return *statistics;
    }
};

TEST_F(StatisticsWindowTest, AScreenReaderReadsTheTableCellByCell)
{
    frmStatistics& statistics = Open();
    EXPECT_EQ(statistics.windowTitle(), "Statistics");
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(statistics.Table());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), "Statistics");
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    // The table has 9 statistic rows and 3 level columns. Columns are ordered Standard, Good,
    // Total, not as the file lists them.
    ASSERT_EQ(cells->rowCount(), 9);
    ASSERT_EQ(cells->columnCount(), 3);

    const QStringList columns{"Standard", "Good", "Total"};
    const QStringList rows{"Matches played",  "Matches won",           "Games played",
                           "Games won",       "Games lost",            "Blocked games",
                           "Points per game", "Best run of won games", "Current run of won games"};
    // Points per game divide points by games. Standard is 120/20 = 6.0, Good is 17/1 = 17.0, and
    // Total is 137/21 ≈ 6.52, shown as 6.5.
    const std::vector<QStringList> expected{
        {"2", "0", "2"},   {"1", "0", "1"}, {"20", "1", "21"},       {"9", "0", "9"}, {"7", "1", "8"},
        {"4", "0", "4"}, {"6.0", "17.0", "6.5"}, {"4", "0", "4"}, {"2", "0", "0"},
    };
    for (int column = 0; column < 3; ++column)
        EXPECT_EQ(cells->columnDescription(column), columns[column]);
    for (int row = 0; row < 9; ++row) {
        EXPECT_EQ(cells->rowDescription(row), rows[row]);
        for (int column = 0; column < 3; ++column) {
            QAccessibleInterface* cell = cells->cellAt(row, column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->role(), QAccessible::Cell);
            EXPECT_EQ(cell->text(QAccessible::Name), expected[static_cast<std::size_t>(row)][column])
                << rows[row].toStdString() << " / " << columns[column].toStdString();
        }
    }
    // Focus lands on the table, so a screen reader starts in the cells.
    EXPECT_EQ(statistics.focusWidget(), statistics.Table());
}

TEST_F(StatisticsWindowTest, ResetClearsTheRecordOnlyOnceConfirmed)
{
    frmStatistics& statistics = Open();
    bool confirm = false;
    // The handler runs for each modal box. It checks the question's text and answers Yes or No
    // depending on confirm at that moment.
    ModalAnswerer answerer([&](QWidget* box) {
        auto* question = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->text(), "Clear your statistics at every level? This cannot be undone.");
        question->button(confirm ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    // Arming comes before the click, because the question box blocks until someone answers it.
    answerer.Arm();

    statistics.ResetButton()->click();
    // The first answer is No, so the total games cell still reads 21.
    EXPECT_EQ(answerer.Answered(), 1);
    EXPECT_EQ(statistics.Table()->item(2, 2)->text(), "21");

    confirm = true;
    statistics.ResetButton()->click();
    EXPECT_EQ(answerer.Answered(), 2);
    // After a confirmed reset, the table collapses to a single column of zeros.
    EXPECT_EQ(statistics.Table()->columnCount(), 1);
    EXPECT_EQ(statistics.Table()->item(2, 0)->text(), "0");
    // Written once the confirmation's box has closed.
    QFile file(RecordPath());
    // The file is polled until it parses as a read record whose statistics all equal a
    // default-built Statistics.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        file.open(QIODevice::ReadOnly);
        const QByteArray text = file.readAll();
        file.close();
        return RecordText::Parse(text.toStdString()).statistics == Statistics{} &&
               RecordText::Parse(text.toStdString()).status == RecordText::Parsed::Status::Read;
    }));
}

TEST_F(StatisticsWindowTest, AGameScoredIsCountedAndWrittenAfterItsHandler)
{
    // The answerer is armed before play, so any box the game opens during the loop gets answered.
    ModalAnswerer answerer;
    answerer.Arm();
    // The human passes at every turn until a computer wins or the game blocks.
    window->Timer1->stop();
    for (int tick = 0; tick < 200 && state().GameOn; ++tick) {
        Tick();
        if (state().Turn == Player::Human)
            window->cmdPass->click();
    }
    ASSERT_FALSE(state().GameOn);
    // The count shown is the 21 games read from the file plus the one just played.
    EXPECT_EQ(window->Record().Shown().Total.Games, 22u);
    QFile file(RecordPath());
    const auto gamesOnDisk = [&] {
        file.open(QIODevice::ReadOnly);
        const QByteArray text = file.readAll();
        file.close();
        return RecordText::Parse(text.toStdString()).statistics.Total.Games;
    };
    // Nothing is written while a box of the game is open.
    window->Table().Gate().Admit([&] {
        QTest::qWait(600);
        EXPECT_EQ(gamesOnDisk(), 21u);
    });
    // The file is polled until the twenty-second game is on disk.
    EXPECT_TRUE(QTest::qWaitFor([&] { return gamesOnDisk() == 22; }));
}

}  // namespace
}  // namespace tessarin::testing
