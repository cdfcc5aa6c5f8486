// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EndSearch.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace tessarin {

// The search copies the table at each step and returns -Points at the end, so a higher value is
// better for the seat.
double SearchToEnd(const SimTable& table, int seat)
{
    if (table.Over())
        return -table.Points(seat);
    CardSet playable = table.Playable();
    // Passing is the only move, so the value passes through unchanged.
    if (playable == 0) {
        SimTable next = table;
        next.Pass();
        return SearchToEnd(next, seat);
    }
    const bool mine = table.Turn() == seat;
    double best = -std::numeric_limits<double>::infinity();
    double sum = 0;
    const int count = std::popcount(playable);
    for (; playable != 0; playable &= playable - 1) {
        const int card = std::countr_zero(playable);
        // Each fitting card of another player counts alike, and a card that fits both ends goes
        // right.
        if (!mine) {
            SimTable next = table;
            next.Lay(card, table.TwoWays(card) ? End::Right : table.EndFor(card));
            sum += SearchToEnd(next, seat);
            continue;
        }
        // The seat tries EndFor first, and the right end as well only when the card fits both
        // ends.
        for (const End end : {table.EndFor(card), End::Right}) {
            SimTable next = table;
            next.Lay(card, end);
            best = std::max(best, SearchToEnd(next, seat));
            if (!table.TwoWays(card))
                break;
        }
    }
    // count is nonzero here, since playable was not empty.
    return mine ? best : sum / count;
}

}  // namespace tessarin
