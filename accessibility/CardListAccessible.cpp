// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardListAccessible.h"

#include "CardAccessible.h"
#include "FieldAccessible.h"

namespace tessarin {

// at() throws for a list index the snapshot does not have.
const std::vector<SnapshotItem>& CardListAccessible::Items() const
{
    return field_.Snapshot().Lists.at(static_cast<std::size_t>(list_)).Items;
}

QAccessibleInterface* CardListAccessible::childAt(int x, int y) const
{
    // The first card whose rectangle holds the point wins, so where cards overlap, the earlier one
    // in the list is returned.
    for (const SnapshotItem& item : Items()) {
        if (field_.ScreenRect(item).contains(x, y))
            return field_.Item(list_, item.Identity);
    }
    return nullptr;
}

QAccessibleInterface* CardListAccessible::parent() const
{
    // The field is held as a const reference, but Qt's API returns a non-const interface.
    return const_cast<FieldAccessible*>(&field_);
}

QAccessibleInterface* CardListAccessible::child(int index) const
{
    const std::vector<SnapshotItem>& items = Items();
    // The negative check comes before the cast to size_t, which would otherwise turn -1 into a
    // huge index.
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        return nullptr;
    // Child i is the i-th card in snapshot order. Its interface is keyed by the card, so a card
    // keeps its interface as positions shift.
    return field_.Item(list_, items[static_cast<std::size_t>(index)].Identity);
}

int CardListAccessible::childCount() const
{
    return static_cast<int>(Items().size());
}

int CardListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // Interfaces that are not cards, or are cards of another list, give -1.
    const auto* card = dynamic_cast<const CardAccessible*>(child);
    if (card == nullptr || card->List() != list_)
        return -1;
    const std::vector<SnapshotItem>& items = Items();
    // A linear search by identity, so the index follows the card's current place in the list.
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].Identity == card->Identity())
            return static_cast<int>(index);
    }
    return -1;
}

QString CardListAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return {};
    return field_.Snapshot().Lists.at(static_cast<std::size_t>(list_)).Name;
}

QRect CardListAccessible::rect() const
{
    QRect area;
    // The union of the card rectangles. An empty list gives an empty QRect, since uniting with a
    // null rectangle yields the other one.
    for (const SnapshotItem& item : Items())
        area |= field_.ScreenRect(item);
    return area;
}

QAccessible::Role CardListAccessible::role() const
{
    return QAccessible::List;
}

QAccessible::State CardListAccessible::state() const
{
    return {};
}

}  // namespace tessarin
