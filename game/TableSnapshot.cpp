// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/TableSnapshot.h"

#include "game/GameTable.h"
#include "game/Rules.h"

#include <algorithm>

namespace tessarin {
namespace {

// The key ignores the order of the values: 2,5 and 5,2 both give 25. Pip values of 0..6 keep each
// card's key unique.
int CardNumber(std::uint8_t a, std::uint8_t b)
{
    return 10 * std::min(a, b) + std::max(a, b);
}

// Keeps the order given: 5,2 gives "5:2".
std::string ValuesName(std::uint8_t first, std::uint8_t second)
{
    return std::to_string(first) + ":" + std::to_string(second);
}

const char* FitText(Fit fit)
{
    switch (fit) {
    case Fit::Leads: return "leads the chain";
    case Fit::LeftTail: return "fits the left tail";
    case Fit::RightTail: return "fits the right tail";
    case Fit::BothTails: return "fits both tails";
    case Fit::NoTail: break;
    }
    return "fits no tail";
}

// The board's entry of a card, drawn either way round; nullptr when it is not drawn.
const CardEntry* EntryOf(const clsCard& board, std::uint8_t a, std::uint8_t b)
{
    const int card = CardNumber(a, b);
    for (const CardEntry& entry : board.Cards()) {
        // Compares keys, so an entry drawn either way round matches, and the first matching entry
        // in the board's order wins.
        const CardValues values = DecodeValue(entry.Value);
        if (CardNumber(values.Left, values.Right) == card)
            return &entry;
    }
    return nullptr;
}

SnapshotItem ItemOf(const clsCard& board, std::uint8_t a, std::uint8_t b)
{
    SnapshotItem item;
    item.Card = CardNumber(a, b);
    // Without a drawn entry, the item keeps this name in the order passed and its rectangle stays
    // as SnapshotItem defaults it.
    item.Name = ValuesName(a, b);
    if (const CardEntry* entry = EntryOf(board, a, b)) {
        const CardValues drawn = DecodeValue(entry->Value);
        // A face-down card is named "face down" so its values are not shown. Otherwise the name
        // follows the drawn order, not the order passed.
        item.Name = entry->Side == FaceDown ? "face down" : ValuesName(drawn.Left, drawn.Right);
        item.X1 = entry->X1;
        item.Y1 = entry->Y1;
        item.X2 = entry->X2;
        item.Y2 = entry->Y2;
    }
    return item;
}

}  // namespace

TableSnapshot TakeSnapshot(const GameTable& table)
{
    TableSnapshot snapshot;
    // All five lists exist even before a deal, in the order hand, chain, then the computers, so
    // readers find the same indices every time.
    snapshot.Lists = {{{"Your hand", {}}, {"Chain", {}}, {"Computer1", {}}, {"Computer2", {}}, {"Computer3", {}}}};
    // Before the first deal there is no board, and Board() would dereference a null pointer.
    if (!table.Dealt())
        return snapshot;
    const GameState& state = table.State();
    const clsCard& board = table.Board();

    for (int slot = 1; slot <= HandSize; ++slot) {
        const HandSlot& card = state.Hand(Human, slot);
        if (!card.InHand)
            continue;
        SnapshotItem item = ItemOf(board, card.Left, card.Right);
        item.Description = FitText(FitOf(state, card.Left, card.Right));
        // Only the slot equal to the focus's slot is marked, so an empty hand marks nothing.
        item.Focused = slot == table.Focus().Slot();
        snapshot.Lists[TableSnapshot::HandList].Items.push_back(std::move(item));
    }

    for (const CardValues& link : table.Chain()) {
        SnapshotItem item = ItemOf(board, link.Left, link.Right);
        // A chain card reads in chain order, from left end to right end, so the drawn name, or
        // "face down", is replaced.
        item.Name = ValuesName(link.Left, link.Right);
        snapshot.Lists[TableSnapshot::ChainList].Items.push_back(std::move(item));
    }

    // Player numbers 2..4 double as list indices, matching the three computer lists after hand (0)
    // and chain (1).
    for (int player = 2; player <= 4; ++player) {
        for (int slot = 1; slot <= HandSize; ++slot) {
            const HandSlot& card = state.Hand(player, slot);
            if (card.InHand)
                snapshot.Lists.at(static_cast<std::size_t>(player)).Items.push_back(ItemOf(board, card.Left, card.Right));
        }
    }
    return snapshot;
}

}  // namespace tessarin
