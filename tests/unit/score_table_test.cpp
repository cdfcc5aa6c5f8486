// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EnglishScoreLabels.h"
#include "RecordingSurface.h"
#include "Module1.h"
#include "ScoreTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace tessarin::testing {
namespace {

// A printed text as the tests compare it: anchor point, color and string. The defaulted equality
// lets EXPECT_EQ compare whole entries.
struct Text {
    float x, y;
    Color color;
    std::string text;
    bool operator==(const Text&) const = default;
};

// Keeps only Print operations, in drawing order. Indexes into the result therefore count the
// header texts first, then each player's row from left to right.
std::vector<Text> Texts(const RecordingSurface& surface)
{
    std::vector<Text> texts;
    for (const DrawOp& op : surface.Ops())
        if (op.kind == DrawOp::Kind::Print)
            texts.push_back({op.x1, op.y1, op.color, op.text});
    return texts;
}

TEST(ScoreTable, EmptyMatchShowsLinesHeadersAndNamesOnly)
{
    RecordingSurface surface(629, 189, colors::White);
    Module1 module;
    module.GameNo = 1;
    module.Score(Player::Human, 1) = Result{9};  // an old match's value is never shown
    DrawScoreTable(surface, module, EnglishScoreLabels());

    ASSERT_FALSE(surface.Ops().empty());
    EXPECT_EQ(surface.Ops().front().kind, DrawOp::Kind::Clear);
    std::vector<float> lineYs;
    for (const DrawOp& op : surface.Ops()) {
        if (op.kind != DrawOp::Kind::Line)
            continue;
        lineYs.push_back(op.y1);
        EXPECT_EQ(op.x1, 10.0F);
        EXPECT_EQ(op.x2, 619.0F);
        EXPECT_EQ(op.y2, op.y1);
        EXPECT_EQ(op.color, colors::Blue);
        EXPECT_EQ(op.drawWidth, 1);
    }
    // A top line at 10, the header's bottom at 50, and one line under each of the four rows, 30
    // apart.
    EXPECT_EQ(lineYs, (std::vector<float>{10, 50, 80, 110, 140, 170}));

    const auto texts = Texts(surface);
    // Eleven header texts (Player and Game 1 to Game 10) plus the four names; with GameNo 1, no
    // game column shows a value.
    ASSERT_EQ(texts.size(), 15U);
    EXPECT_EQ(texts[0], (Text{10, 25, colors::Blue, "Player"}));
    EXPECT_EQ(texts[1], (Text{110, 25, colors::Blue, "Game 1"}));
    EXPECT_EQ(texts[10], (Text{560, 25, colors::Blue, "Game 10"}));
    EXPECT_EQ(texts[11], (Text{10, 65, colors::Blue, "Player"}));
    // Names sit at their row's middle: 50 + 30 / 2 = 65 for the first row, and 50 + 3 * 30 + 15 =
    // 155 for the fourth.
    EXPECT_EQ(texts[14], (Text{10, 155, colors::Blue, "Computer3"}));
}

TEST(ScoreTable, RecordedGamesShowBlueNumbersWithALeadingBlankAndARedWin)
{
    RecordingSurface surface(629, 189, colors::White);
    Module1 module;
    module.GameNo = 3;
    // Rows are games 1 and 2, and columns are players in IndexOf order; a 0 marks the game's
    // winner.
    const int games[2][4] = {{0, 7, 25, 12}, {12, 9, 15, 9}};
    for (int game = 1; game <= 2; ++game)
        for (const Player player : Players)
            module.Score(player, game) = Result{static_cast<std::uint8_t>(games[game - 1][IndexOf(player)])};
    module.Score(Player::Human, 3) = Result{4};  // not recorded yet in this match
    DrawScoreTable(surface, module, EnglishScoreLabels());

    const auto texts = Texts(surface);
    // Each player gets its name plus games 1 and 2; game 3 is the current game and stays blank.
    ASSERT_EQ(texts.size(), 11U + 4U * 3U);
    // Index 12 is the human's game 1: its 0 prints as a red Win, while every number gets one
    // leading blank, whether it has one digit or two.
    EXPECT_EQ(texts[12], (Text{110, 65, colors::Red, "Win"}));
    EXPECT_EQ(texts[13], (Text{160, 65, colors::Blue, " 12"}));
    EXPECT_EQ(texts[15], (Text{110, 95, colors::Blue, " 7"}));
    EXPECT_EQ(texts[18], (Text{110, 125, colors::Blue, " 25"}));
    EXPECT_EQ(texts[22], (Text{160, 155, colors::Blue, " 9"}));
}

TEST(ScoreTable, AfterTheTenthGameEveryColumnIsFilled)
{
    RecordingSurface surface(629, 189, colors::White);
    Module1 module;
    module.GameNo = 11;
    for (int game = 1; game <= 10; ++game)
        for (const Player player : Players)
            module.Score(player, game) = Result{static_cast<std::uint8_t>(IndexOf(player) + 1 + game)};
    DrawScoreTable(surface, module, EnglishScoreLabels());
    const auto texts = Texts(surface);
    ASSERT_EQ(texts.size(), 11U + 4U * 11U);
    EXPECT_EQ(texts.back(), (Text{560, 155, colors::Blue, " 14"}));
}

// The classic places hold the classic 8-point texts (names 62 wide, "Game 9" 44, 13 high); wider
// words or a larger font widen the columns and heighten the rows, and the table's size with them.
TEST(ScoreLayout, KeepsTheClassicPlacesUntilTheTextsNeedMore)
{
    // A measured name width, cell text width and text height, with the layout and table size they
    // should produce.
    struct Row {
        float names, cells, height;
        ScoreLayout expected;
        float width, tableHeight;
    };
    // A name width of 93 still keeps the classic 110, while 100 moves the first column to 116, and
    // cells of 60 make columns 66 wide. Doubling the height to 26 gives a header bottom of 57 and
    // rows of 54, so the table is 57 + 4 * 54 + 16 = 289 high.
    const Row rows[] = {
        {62, 44, 13, {110, 50, 50, 30}, 629, 189},
        {93, 44, 13, {110, 50, 50, 30}, 629, 189},
        {100, 60, 13, {116, 66, 50, 30}, 116 + 9 * 66 + 66 + 16, 189},
        {62, 44, 26, {110, 50, 57, 54}, 629, 57 + 4 * 54 + 16},
    };
    for (const Row& row : rows) {
        const ScoreLayout layout = ScoreLayout::Fitting(row.names, row.cells, row.height);
        EXPECT_EQ(layout.FirstColumn, row.expected.FirstColumn) << row.names;
        EXPECT_EQ(layout.ColumnWidth, row.expected.ColumnWidth) << row.cells;
        EXPECT_EQ(layout.HeaderBottom, row.expected.HeaderBottom) << row.height;
        EXPECT_EQ(layout.RowHeight, row.expected.RowHeight) << row.height;
        // Width takes the cell text width again; for the third row it is 116 + 9 * 66 + 66 + 16 =
        // 792.
        EXPECT_EQ(layout.Width(row.cells), row.width) << row.cells;
        EXPECT_EQ(layout.Height(), row.tableHeight) << row.height;
    }
}

TEST(ScoreLayout, PlacesTheTextsWhereItSays)
{
    RecordingSurface surface(900, 300, colors::White);
    Module1 module;
    module.GameNo = 3;
    for (const Player player : Players)
        module.Score(player, 2) = Result{static_cast<std::uint8_t>(IndexOf(player) + 4)};
    // FirstColumn 120, ColumnWidth 70, HeaderBottom 60, RowHeight 40.
    const ScoreLayout layout{120, 70, 60, 40};
    DrawScoreTable(surface, module, EnglishScoreLabels(), layout);
    const auto texts = Texts(surface);
    ASSERT_EQ(texts.size(), 11U + 4U * 3U);
    EXPECT_EQ(texts[1], (Text{120, 25, colors::Blue, "Game 1"}));
    // Game 10 sits at 120 + 9 * 70 = 750, while the header texts keep y 25.
    EXPECT_EQ(texts[10], (Text{750, 25, colors::Blue, "Game 10"}));
    // The middle of the first name row is 60 + 40 / 2 = 80; names keep x 10.
    EXPECT_EQ(texts[11], (Text{10, 80, colors::Blue, "Player"}));
    // Computer3's game 2 score is 3 + 4 = 7, drawn at x 120 + 70 and y 60 + 3 * 40 + 20 = 200.
    EXPECT_EQ(texts.back(), (Text{190, 200, colors::Blue, " 7"}));
}

}  // namespace
}  // namespace tessarin::testing
