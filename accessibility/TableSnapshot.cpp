// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableSnapshot.h"

#include "GameTexts.h"
#include "TableView.h"

namespace tessarin {
namespace {

// The name starts from the card as given; a card not on the field keeps a zero rectangle.
SnapshotItem ItemOf(const TableView& table, Card card)
{
    SnapshotItem item;
    // The smaller value first, so the same card matches however it was turned.
    item.Identity = card.SmallerFirst();
    item.Name = GameTexts::CardName(card);
    if (const std::optional<CardOnField> shown = table.OnField(card)) {
        // A face-down card gives away none of its values.
        item.Name = shown->FaceUp ? GameTexts::CardName(shown->Drawn) : GameTexts::FaceDown();
        item.X1 = shown->X1;
        item.Y1 = shown->Y1;
        item.X2 = shown->X2;
        item.Y2 = shown->Y2;
    }
    return item;
}

}  // namespace

const SnapshotItem* TableSnapshot::Find(int list, Card identity) const
{
    // Lists.at throws for a list number out of range; an identity not in the list gives nullptr.
    for (const SnapshotItem& item : Lists.at(static_cast<std::size_t>(list)).Items) {
        if (item.Identity == identity)
            return &item;
    }
    return nullptr;
}

TableSnapshot TakeSnapshot(const TableView* source)
{
    TableSnapshot snapshot;
    // Names are set before the null check, so a snapshot taken with no table still names its
    // lists.
    snapshot.Lists[TableSnapshot::HandList].Name = GameTexts::HandListName();
    snapshot.Lists[TableSnapshot::ChainList].Name = GameTexts::ChainListName();
    for (const Player player : Computers)
        snapshot.Lists.at(static_cast<std::size_t>(TableSnapshot::ListOf(player))).Name = GameTexts::PlayerName(player);
    if (source == nullptr || !source->Dealt())
        return snapshot;
    const TableView& table = *source;
    const GameState& state = table.State();

    const int focused = table.FocusedSlot();
    // Slots run from 1 to HandSize; played slots are skipped, so items keep screen order with no
    // gaps.
    for (int slot = 1; slot <= HandSize; ++slot) {
        const HandSlot& card = state.Hand(Player::Human, slot);
        if (!card.InHand)
            continue;
        SnapshotItem item = ItemOf(table, card);
        item.Description = GameTexts::FitText(FitOf(state, card));
        item.Focused = slot == focused;
        snapshot.Lists[TableSnapshot::HandList].Items.push_back(std::move(item));
    }

    for (const Card link : state.Chain) {
        SnapshotItem item = ItemOf(table, link);
        // A chain card is named in its chain order, replacing the drawn name that ItemOf gave it.
        item.Name = GameTexts::CardName(link);
        snapshot.Lists[TableSnapshot::ChainList].Items.push_back(std::move(item));
    }

    for (const Player player : Computers) {
        for (int slot = 1; slot <= HandSize; ++slot) {
            const HandSlot& card = state.Hand(player, slot);
            // Computers' cards come through ItemOf, so those lying face down read as face down.
            if (card.InHand)
                snapshot.Lists.at(static_cast<std::size_t>(TableSnapshot::ListOf(player))).Items.push_back(ItemOf(table, card));
        }
    }
    return snapshot;
}

}  // namespace tessarin
