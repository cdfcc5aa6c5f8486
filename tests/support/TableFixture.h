// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DealQueue.h"
#include "GameEventLog.h"
#include "RecordingSurface.h"
#include "ScriptedView.h"
#include "SeededRandom.h"
#include "GameTable.h"
#include "Module1.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessarin::testing {

// A game table on a 869 x 501 recording field with a scripted window and boxes; `told` hears
// what its model tells.
class TableTest : public ::testing::Test {
protected:
    TableTest() { table.Model().Subscribe(told); }

    // Makes the next deal put exactly these cards in these slots.
    void QueueDeal(const HandNames& hands) { testing::QueueDeal(random, hands); }

    void StartWith(const HandNames& hands)
    {
        QueueDeal(hands);
        table.Startup();
    }

    // Leaves only the listed slots of a player in hand.
    void KeepOnly(int player, const std::vector<int>& slots)
    {
        for (int slot = 1; slot <= 7; ++slot)
            state().Hand(PlayerAt(player), slot).InHand = false;
        for (int slot : slots)
            state().Hand(PlayerAt(player), slot).InHand = true;
    }

    void SetTails(std::uint8_t left, std::uint8_t right)
    {
        state().LeftTail = left;
        state().RightTail = right;
    }

    GameState& state() { return table.State(); }

    // Puts the card on the chain at end 1 (left) or 2 (right), as its holder would.
    void PlayCard(int tail, std::uint8_t left, std::uint8_t right)
    {
        const Card card{left, right};
        Player holder = Player::Human;
        for (const Player player : Players)
            for (int slot = 1; slot <= 7; ++slot)
                if (state().Hand(player, slot) == card)
                    holder = player;
        table.Model().Play(holder, card, tail == 1 ? End::Left : End::Right);
    }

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
    // Outlives the table, whose model it listens to.
    GameEventLog told;
    GameTable table{view, prompter, surface, module, random};
};

}  // namespace tessarin::testing
