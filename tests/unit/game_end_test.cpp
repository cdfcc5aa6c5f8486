// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TableFixture.h"

#include <gmock/gmock.h>

namespace tessarin::testing {
namespace {

using ::testing::ElementsAre;

class EndTest : public TableTest {
protected:
    void SetUp() override { StartWith(StandardHands); }

    std::array<int, 4> Column(int game) const
    {
        return {module.Score(1, game), module.Score(2, game), module.Score(3, game), module.Score(4, game)};
    }
};

TEST_F(EndTest, WinnerScoresZeroOthersTheirPipsAndAnEmptyZeroCardCountsTwentyFive)
{
    KeepOnly(2, {6});  // 1-6
    KeepOnly(3, {});
    KeepOnly(4, {1, 4});  // 3-6, 4-6
    state().Hand(Player::Computer2, 1) = {0, 0, true};
    KeepOnly(1, {});
    told.events.clear();
    table.Model().RecordGame(Player::Human);
    EXPECT_EQ(Column(1), (std::array{0, 7, 25, 19}));
    EXPECT_THAT(told.events, ElementsAre("Recorded 1: 0 7 25 19"));
    EXPECT_EQ(module.GameNo, 2);
    EXPECT_EQ(view.scoreShown, 1);
}

struct BlockCase {
    std::array<std::vector<int>, 4> slots;
    std::array<int, 4> column;
    int leader;
};

void PrintTo(const BlockCase& c, std::ostream* out)
{
    for (int player = 1; player <= 4; ++player) {
        *out << "player " << player << " keeps slots {";
        for (const int slot : c.slots[player - 1])
            *out << " " << slot;
        *out << " } ";
    }
    *out << "-> scores " << c.column[0] << " " << c.column[1] << " " << c.column[2] << " " << c.column[3]
         << ", player " << c.leader << " leads";
}

class BlockTest : public EndTest, public ::testing::WithParamInterface<BlockCase> {};

TEST_P(BlockTest, ScoresEveryoneAndTheLowestTotalLeadsTheLowerNumberOnATie)
{
    const BlockCase& c = GetParam();
    for (int player = 1; player <= 4; ++player)
        KeepOnly(player, c.slots[player - 1]);
    state().Turn = Player::Computer2;
    table.Model().RecordGame(std::nullopt);
    EXPECT_EQ(Column(1), c.column);
    EXPECT_EQ(state().Turn, PlayerAt(c.leader));
}

// Hands: 1: 00 01 02 03 04 05 06 / 2: 11 12 13 14 15 16 22 / 3: 23 24 25 26 33 34 35 / 4: 36 44 45 46 55 56 66
INSTANTIATE_TEST_SUITE_P(Cases, BlockTest,
                         ::testing::Values(BlockCase{{{{4, 5, 6}, {3, 4}, {4, 6}, {1}}}, {12, 9, 15, 9}, 2},
                                           BlockCase{{{{2}, {3, 4}, {4, 6}, {1}}}, {1, 9, 15, 9}, 1},
                                           BlockCase{{{{1}, {1}, {1}, {1}}}, {25, 2, 5, 9}, 2},
                                           BlockCase{{{{5}, {3}, {2}, {}}}, {4, 4, 6, 25}, 1}));

TEST_F(EndTest, EndGameTurnsUpTheComputersCardsSlotBySlot)
{
    KeepOnly(2, {2});
    KeepOnly(3, {1, 2});
    KeepOnly(4, {2});
    surface.ForgetOps();
    table.Model().EndGame(std::nullopt);
    EXPECT_FALSE(state().GameOn);
    EXPECT_FALSE(view.timerEnabled);
    EXPECT_FALSE(view.passEnabled);
    // Slot 1 of player 3, then slot 2 of players 2, 3, 4: each face starts with its white ground.
    std::vector<std::pair<float, float>> grounds;
    for (const DrawOp& op : surface.Ops())
        if (op.kind == DrawOp::Kind::FilledBox)
            grounds.emplace_back(op.x1, op.y1);
    EXPECT_EQ(grounds, (std::vector<std::pair<float, float>>{{277, 10}, {759, 138}, {322, 10}, {10, 138}}));
    for (const CardEntry& entry : table.Board().Cards()) {
        const bool humans = entry.Y1 == 391;
        const bool turned = entry.Value == 12 || entry.Value == 23 || entry.Value == 24 || entry.Value == 44;
        EXPECT_EQ(entry.Side, humans || turned ? 1 : 2) << int(entry.Value);
    }

    surface.ForgetOps();
    KeepOnly(2, {});
    KeepOnly(3, {});
    KeepOnly(4, {});
    table.Model().EndGame(std::nullopt);
    EXPECT_TRUE(surface.Ops().empty());
}

TEST_F(EndTest, TenGamesMakeAMatchAndTheEleventhNewStartsTheNext)
{
    for (int game = 1; game <= 10; ++game) {
        ASSERT_EQ(module.GameNo, game);
        KeepOnly(1, {});
        state().Turn = Player::Human;
        table.Model().EndGame(std::nullopt);
        table.Model().RecordGame(Player::Human);
        table.mnNew_Click();
    }
    EXPECT_EQ(module.GameNo, 1);
    EXPECT_EQ(view.scoreShown, 10);
    EXPECT_EQ(module.Score(1, 10), 0);
}

}  // namespace
}  // namespace tessarin::testing
