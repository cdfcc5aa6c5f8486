// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DealQueue.h"
#include "GameEventLog.h"
#include "GameModel.h"
#include "Module1.h"
#include "Position.h"
#include "SeededRandom.h"

#include <gtest/gtest.h>

namespace tessarin::testing {

// The game model alone, on replayable draws; `told` hears its events.
class ModelTest : public ::testing::Test {
protected:
    ModelTest() { model.Subscribe(told); }

    // The first game of a match, dealt exactly so.
    void StartWith(const HandNames& hands)
    {
        QueueDeal(random, hands);
        model.StartMatch();
        model.NewGame();
    }

    // The game as it stands now, to change into a position.
    Position Now() const { return Position(model.State()); }
    void Start(const Position& position) { model.StartFrom(position.State()); }
    const GameState& state() const { return model.State(); }

    static constexpr HandNames StandardHands{{
        {"00", "01", "02", "03", "04", "05", "06"},
        {"11", "12", "13", "14", "15", "16", "22"},
        {"23", "24", "25", "26", "33", "34", "35"},
        {"36", "44", "45", "46", "55", "56", "66"},
    }};

    Module1 match;
    SeededRandom random{7};
    GameModel model{match, random};
    GameEventLog told;
};

}  // namespace tessarin::testing
