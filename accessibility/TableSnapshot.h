// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Card.h"
#include "Player.h"
#include "Rules.h"

#include <QString>

#include <array>
#include <vector>

namespace tessarin {

class TableView;

// One card of the table as a screen reader presents it.
struct SnapshotItem {
    // The card smaller value first; it stays with the card while the card stays in its list.
    Card Identity{};
    // The two values as drawn, top or left first ("2:5"), in chain order for the chain, or
    // "face down".
    QString Name;
    // Where a left click would put the card; hand cards only.
    QString Description;
    bool Focused = false;
    // The card's rectangle in field pixels.
    float X1 = 0;
    float Y1 = 0;
    float X2 = 0;
    float Y2 = 0;
};

struct SnapshotList {
    QString Name;
    std::vector<SnapshotItem> Items;
};

// The table as a screen reader reads it: the human's hand in screen order, the chain from its left
// end to its right end, and the three computers' hands.
struct TableSnapshot {
    static constexpr int HandList = 0;
    static constexpr int ChainList = 1;
    // Computer1 to Computer3 follow.
    static constexpr int ListOf(Player computer) { return ChainList + static_cast<int>(IndexOf(computer)); }
    std::array<SnapshotList, 5> Lists;

    const SnapshotItem* Find(int list, Card identity) const;
};

// Only the lists' names without a table.
TableSnapshot TakeSnapshot(const TableView* table);

}  // namespace tessarin
