// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the field shows when a game ends: the computers' cards turn face up once its box is closed.
#include "TableFixture.h"

#include <gmock/gmock.h>

namespace tessarin::testing {
namespace {

using ::testing::ElementsAre;

class EndTest : public TableTest {
protected:
    void SetUp() override { StartWith(StandardHands); }

    // The human leads their last card, 0-0: a win. What is drawn after its box is kept.
    void WinWithTheLastCard()
    {
        prompter.whileOpen = [this] { surface.ForgetOps(); };
        table.cCard_Click({0, 0});
        ASSERT_THAT(prompter.messages, ElementsAre("Congratulations, you won"));
    }
};

// Hands: Human 00 01 02 03 04 05 06 / Computer1 11 12 13 14 15 16 22 / Computer2 23 24 25 26 33 34 35 /
// Computer3 36 44 45 46 55 56 66

TEST_F(EndTest, TheComputersCardsTurnUpSlotBySlot)
{
    Start(Now()
              .Keep(Player::Human, {1})
              .Keep(Player::Computer1, {2})
              .Keep(Player::Computer2, {1, 2})
              .Keep(Player::Computer3, {2}));
    WinWithTheLastCard();
    EXPECT_FALSE(view.timerEnabled);
    EXPECT_FALSE(view.passEnabled);
    // Slot 1 of Computer2, then slot 2 of Computer1, Computer2, Computer3: each face starts with its
    // white ground.
    std::vector<std::pair<float, float>> grounds;
    for (const DrawOp& op : surface.Ops())
        if (op.kind == DrawOp::Kind::FilledBox)
            grounds.emplace_back(op.x1, op.y1);
    EXPECT_EQ(grounds, (std::vector<std::pair<float, float>>{{277, 10}, {759, 138}, {322, 10}, {10, 138}}));
    for (const CardEntry& entry : table.Board().Cards()) {
        const bool humans = entry.Y1 == 391;
        const bool chain = entry.Y1 == 230.5F;
        const bool turned = entry.Value == 12 || entry.Value == 23 || entry.Value == 24 || entry.Value == 44;
        EXPECT_EQ(entry.Side, humans || chain || turned ? 1 : 2) << int(entry.Value);
    }
}

TEST_F(EndTest, WithNoComputerCardLeftNothingTurns)
{
    Start(Now()
              .Keep(Player::Human, {1})
              .Keep(Player::Computer1, {})
              .Keep(Player::Computer2, {})
              .Keep(Player::Computer3, {}));
    WinWithTheLastCard();
    EXPECT_TRUE(surface.Ops().empty());
    EXPECT_FALSE(view.timerEnabled);
    EXPECT_EQ(view.scoreShown, 1);
}

}  // namespace
}  // namespace tessarin::testing
