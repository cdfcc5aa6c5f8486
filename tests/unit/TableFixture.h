// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RecordingSurface.h"
#include "ScriptedView.h"
#include "SeededRandom.h"
#include "game/GameTable.h"
#include "score/Module1.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace tessarin::testing {

// Hands as card names per player, slot 1 first: {"00", "13", ...}.
using HandNames = std::array<std::array<const char*, 7>, 4>;

// A game table on a 869 x 501 recording field with a scripted window and boxes.
class TableTest : public ::testing::Test {
protected:
    // Makes the next deal put exactly these cards in these slots.
    void QueueDeal(const HandNames& hands)
    {
        for (int slot = 0; slot < 7; ++slot) {
            for (int player = 0; player < 4; ++player) {
                const std::string name = hands[player][slot];
                random.queued.push_back((IndexOf(name[0] - '0', name[1] - '0') + 0.5) / 28.0);
            }
        }
    }

    void StartWith(const HandNames& hands)
    {
        QueueDeal(hands);
        table.Startup();
    }

    // Leaves only the listed slots of a player in hand.
    void KeepOnly(int player, const std::vector<int>& slots)
    {
        for (int slot = 1; slot <= 7; ++slot)
            state().Hand(player, slot).InHand = false;
        for (int slot : slots)
            state().Hand(player, slot).InHand = true;
    }

    void SetTails(std::uint8_t left, std::uint8_t right)
    {
        state().LeftTail = left;
        state().RightTail = right;
    }

    // Ticks until the timer stops, a box has opened, or the limit is reached.
    int TickUntilOver(int limit = 200)
    {
        int ticks = 0;
        while (view.timerEnabled && ticks < limit) {
            table.Timer1_Timer();
            ++ticks;
        }
        return ticks;
    }

    GameState& state() { return table.State(); }

    const CardEntry* EntryOf(int left, int right) const
    {
        for (const CardEntry& entry : table.Board().Cards())
            if (entry.Value == left * 10 + right)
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
    ScriptedView view;
    ScriptedPrompter prompter;
    Module1 module;
    SeededRandom random{7};
    GameTable table{view, prompter, surface, module, random};

private:
    static int IndexOf(int left, int right)
    {
        int index = 0;
        for (int a = 0; a <= 6; ++a)
            for (int b = a; b <= 6; ++b, ++index)
                if (a == left && b == right)
                    return index;
        ADD_FAILURE() << "no card " << left << right;
        return 0;
    }
};

}  // namespace tessarin::testing
