// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardAccessible.h"

#include "FieldAccessible.h"

namespace tessarin {

const SnapshotItem* CardAccessible::Now() const
{
    // Looks the card up in the current snapshot by list and identity on every call. Texts, place
    // and state therefore follow the table, not the moment this interface was made.
    return field_.Snapshot().Find(list_, card_);
}

QAccessibleInterface* CardAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface* CardAccessible::parent() const
{
    // The parent is the field's interface for this list, created there if not yet made.
    return field_.List(list_);
}

QAccessibleInterface* CardAccessible::child(int) const
{
    return nullptr;
}

int CardAccessible::childCount() const
{
    return 0;
}

int CardAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QString CardAccessible::text(QAccessible::Text t) const
{
    const SnapshotItem* item = Now();
    // A card that has left its list reads empty, as it does while its removal is being announced.
    if (item == nullptr)
        return {};
    if (t == QAccessible::Name)
        return item->Name;
    if (t == QAccessible::Description)
        return item->Description;
    return {};
}

QRect CardAccessible::rect() const
{
    const SnapshotItem* item = Now();
    return item != nullptr ? field_.ScreenRect(*item) : QRect();
}

QAccessible::Role CardAccessible::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State CardAccessible::state() const
{
    QAccessible::State state;
    // Only cards in the human's hand are focusable; cards in the other lists never report focus.
    if (list_ == TableSnapshot::HandList) {
        state.focusable = true;
        const SnapshotItem* item = Now();
        // The snapshot's focus flag alone is not enough: the card reads as focused only while the
        // field widget holds the keyboard focus.
        state.focused = item != nullptr && item->Focused && field_.FieldHasFocus();
    }
    return state;
}

}  // namespace tessarin
