// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DealQueue.h"
#include "GameEventLog.h"
#include "GameModel.h"
#include "GameTable.h"
#include "Module1.h"
#include "Position.h"
#include "RecordingSurface.h"
#include "ScriptedPlayer.h"
#include "ScriptedView.h"
#include "SeededRandom.h"
#include "StandardPlayer.h"

#include <gtest/gtest.h>

namespace tessarin::testing {

// A game table on a 869 x 501 recording field with a scripted window and boxes; `told` hears
// what its model tells.
class TableTest : public ::testing::Test {
protected:
    TableTest() { model.Subscribe(told); }

    // Makes the next deal put exactly these cards in these slots.
    void QueueDeal(const HandNames& hands) { testing::QueueDeal(random, hands); }

    void StartWith(const HandNames& hands)
    {
        QueueDeal(hands);
        table.Startup();
    }

    // The game as it stands now, to change into a position.
    Position Now() const { return Position(model.State()); }
    void Start(const Position& position) { model.StartFrom(position.State()); }
    const GameState& state() const { return model.State(); }

    // Puts the card on the chain at the end, as a move of its holder's seat on the holder's turn:
    // any card at any end, as a test needs it.
    void PlayCard(End end, Card card)
    {
        Player holder = Player::Human;
        for (const Player player : Players)
            for (int slot = 1; slot <= HandSize; ++slot)
                if (state().Hand(player, slot) == card)
                    holder = player;
        ScriptedPlayer scripted({Move{card, end}});
        model.SeatPlayer(holder, &scripted);
        Start(Now().Turn(holder));
        model.MoveOnTurn();
        model.SeatPlayer(holder, holder == Player::Human ? nullptr : &standard_);
    }

    // The board's entry of the card drawn exactly so.
    const CardEntry* EntryOf(int left, int right) const
    {
        for (const CardEntry& entry : table.Board().Cards())
            if (entry.Drawn() == Card{static_cast<std::uint8_t>(left), static_cast<std::uint8_t>(right)})
                return &entry;
        return nullptr;
    }

    static constexpr HandNames StandardHands{{
        {"00", "01", "02", "03", "04", "05", "06"},
        {"11", "12", "13", "14", "15", "16", "22"},
        {"23", "24", "25", "26", "33", "34", "35"},
        {"36", "44", "45", "46", "55", "56", "66"},
    }};

    RecordingSurface surface;
    ScriptedPrompter prompter;
    ScriptedView view{prompter};
    Module1 module;
    SeededRandom random{7};
    GameModel model{module, random};
    GameEventLog told;
    GameTable table{view, surface, model, prompter};

private:
    StandardPlayer standard_;
};

}  // namespace tessarin::testing
