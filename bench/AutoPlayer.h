// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameModel.h"
#include "GameTable.h"
#include "Module1.h"
#include "RecordingSurface.h"
#include "ScriptedView.h"
#include "SeededRandom.h"

#include <cstdint>

namespace tessarin::bench {

// Plays whole games through the game table alone, tick by tick. The computers move on the
// ticks; the human plays the first card of the hand that fits, clicked through the table's
// handler, or passes, which is how the computers choose too. Boxes are answered at once.
class AutoPlayer {
public:
    explicit AutoPlayer(Surface& field, std::uint64_t seed = 1);

    // Deals a new game and plays it to its end; returns the number of ticks it took.
    int PlayGame();

    const Module1& Scores() const { return module_; }
    GameTable& Table() { return table_; }

private:
    void HumanMove();

    testing::ScriptedPrompter prompter_;
    testing::ScriptedView view_{prompter_};
    testing::SeededRandom random_;
    Module1 module_;
    GameModel model_;
    GameTable table_;
    bool started_ = false;
};

}  // namespace tessarin::bench
