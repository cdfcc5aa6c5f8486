// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameModel.h"
#include "GameTable.h"
#include "GameView.h"
#include "Module1.h"
#include "Position.h"
#include "RecordingSurface.h"
#include "ScriptedView.h"
#include "SeededRandom.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessarin::testing {
namespace {

using ::testing::ElementsAre;

// Every call the table makes on the window, in order, e.g. "pass on", "status Status: Your Turn".
class CallLogView final : public GameView {
public:
    explicit CallLogView(Prompter& boxes) : words_(boxes) {}

    void ShowTurn(Player player) override
    {
        words_.ShowTurn(player);
        calls.push_back("status " + words_.status);
    }
    void ShowTails(std::uint8_t left, std::uint8_t right) override
    {
        words_.ShowTails(left, right);
        calls.push_back("left " + words_.leftTail);
        calls.push_back("right " + words_.rightTail);
    }
    void Tell(const Message& message) override { words_.Tell(message); }
    std::string AskTail() override { return words_.AskTail(); }
    void SetPassEnabled(bool enabled) override { calls.push_back(enabled ? "pass on" : "pass off"); }
    void SetTimerEnabled(bool enabled) override { calls.push_back(enabled ? "timer on" : "timer off"); }
    void ShowScore() override { calls.emplace_back("score"); }

    std::vector<std::string> calls;

private:
    ScriptedView words_;
};

class TickViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        table.Startup();
        view.calls.clear();
    }

    RecordingSurface surface;
    ScriptedPrompter prompter;
    CallLogView view{prompter};
    Module1 module;
    SeededRandom random{7};
    GameModel model{module, random};
    GameTable table{view, surface, model, prompter};
};

// A tick on the human's turn tells the window its final state once; nothing is turned off and on
// again, which would repaint an unchanged button every second while the human thinks.
TEST_F(TickViewTest, TheHumansTicksTellTheWindowOnceEach)
{
    for (int tick = 1; tick <= 3; ++tick) {
        table.Timer1_Timer();
        EXPECT_THAT(view.calls, ElementsAre("status Status: Your Turn", "pass on")) << "tick " << tick;
        view.calls.clear();
    }
}

// A computer's tick turns "Pass" off before it moves, so a box the move opens finds it off.
TEST_F(TickViewTest, AComputersTickTurnsPassOffBeforeItsMoveOpensABox)
{
    const HandSlot last = model.State().Hand(Player::Computer1, 1);
    model.StartFrom(Position(model.State()).Keep(Player::Computer1, {1}).Tails(last.Left, last.Left).State());
    table.cmdPass_Click();
    std::vector<std::string> seenByTheBox;
    prompter.whileOpen = [&] { seenByTheBox = view.calls; };
    table.Timer1_Timer();
    EXPECT_THAT(prompter.messages, ElementsAre("Computer1 won"));
    ASSERT_GE(seenByTheBox.size(), 2U);
    EXPECT_EQ(seenByTheBox[0], "pass off");
    EXPECT_EQ(seenByTheBox[1], "status Status: Computer1");
}

}  // namespace
}  // namespace tessarin::testing
