// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SeededRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace tessarin::testing {

// Hands as card names per player, slot 1 first: {"00", "13", ...}.
using HandNames = std::array<std::array<const char*, 7>, 4>;

// Makes the next deal drawn from `random` put exactly these cards in these slots: the deal draws
// slot by slot, players 1 to 4, each draw an index of the set "00", "01", ... "66".
inline void QueueDeal(SeededRandom& random, const HandNames& hands)
{
    const auto indexOf = [](int left, int right) {
        int index = 0;
        for (int a = 0; a <= 6; ++a)
            for (int b = a; b <= 6; ++b, ++index)
                if (a == left && b == right)
                    return index;
        ADD_FAILURE() << "no card " << left << right;
        return 0;
    };
    for (int slot = 0; slot < 7; ++slot) {
        for (int player = 0; player < 4; ++player) {
            const std::string name = hands.at(player).at(slot);
            random.queued.push_back((indexOf(name[0] - '0', name[1] - '0') + 0.5) / 28.0);
        }
    }
}

}  // namespace tessarin::testing
