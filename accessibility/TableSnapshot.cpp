// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableSnapshot.h"

#include "GameTable.h"
#include "GameTexts.h"

namespace tessarin {
namespace {

// The board's entry of a card, drawn either way round; nullptr when it is not drawn.
const CardEntry* EntryOf(const clsCard& board, Card card)
{
    for (const CardEntry& entry : board.Cards()) {
        if (entry.Drawn().SameAs(card))
            return &entry;
    }
    return nullptr;
}

SnapshotItem ItemOf(const clsCard& board, Card card)
{
    SnapshotItem item;
    item.Identity = card.SmallerFirst();
    item.Name = GameTexts::CardName(card);
    if (const CardEntry* entry = EntryOf(board, card)) {
        item.Name = entry->Side == FaceDown ? GameTexts::FaceDown() : GameTexts::CardName(entry->Drawn());
        item.X1 = entry->X1;
        item.Y1 = entry->Y1;
        item.X2 = entry->X2;
        item.Y2 = entry->Y2;
    }
    return item;
}

}  // namespace

const SnapshotItem* TableSnapshot::Find(int list, Card identity) const
{
    for (const SnapshotItem& item : Lists.at(static_cast<std::size_t>(list)).Items) {
        if (item.Identity == identity)
            return &item;
    }
    return nullptr;
}

TableSnapshot TakeSnapshot(const GameTable* source)
{
    TableSnapshot snapshot;
    snapshot.Lists[TableSnapshot::HandList].Name = GameTexts::HandListName();
    snapshot.Lists[TableSnapshot::ChainList].Name = GameTexts::ChainListName();
    for (const Player player : Computers)
        snapshot.Lists.at(static_cast<std::size_t>(Seat(player))).Name = GameTexts::PlayerName(player);
    if (source == nullptr || !source->Dealt())
        return snapshot;
    const GameTable& table = *source;
    const GameState& state = table.State();
    const clsCard& board = table.Board();

    for (int slot = 1; slot <= HandSize; ++slot) {
        const HandSlot& card = state.Hand(Player::Human, slot);
        if (!card.InHand)
            continue;
        SnapshotItem item = ItemOf(board, card);
        item.Description = GameTexts::FitText(FitOf(state, card));
        item.Focused = slot == table.Focus().Slot();
        snapshot.Lists[TableSnapshot::HandList].Items.push_back(std::move(item));
    }

    for (const Card link : state.Chain) {
        SnapshotItem item = ItemOf(board, link);
        item.Name = GameTexts::CardName(link);
        snapshot.Lists[TableSnapshot::ChainList].Items.push_back(std::move(item));
    }

    for (const Player player : Computers) {
        for (int slot = 1; slot <= HandSize; ++slot) {
            const HandSlot& card = state.Hand(player, slot);
            if (card.InHand)
                snapshot.Lists.at(static_cast<std::size_t>(Seat(player))).Items.push_back(ItemOf(board, card));
        }
    }
    return snapshot;
}

}  // namespace tessarin
