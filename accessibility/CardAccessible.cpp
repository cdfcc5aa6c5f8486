// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/CardAccessible.h"

#include "accessibility/FieldAccessible.h"

namespace tessarin {

std::optional<SnapshotItem> CardAccessible::Now() const
{
    const TableSnapshot snapshot = field_.Snapshot();
    for (const SnapshotItem& item : snapshot.Lists.at(static_cast<std::size_t>(list_)).Items) {
        if (item.Card == card_)
            return item;
    }
    return std::nullopt;
}

// Valid while the field is: a card that has just left its list still answers the event that
// tells so.
bool CardAccessible::isValid() const
{
    return field_.isValid();
}

QObject* CardAccessible::object() const
{
    return nullptr;
}

QWindow* CardAccessible::window() const
{
    return field_.window();
}

QAccessibleInterface* CardAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface* CardAccessible::parent() const
{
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
    const std::optional<SnapshotItem> item = Now();
    if (!item)
        return {};
    if (t == QAccessible::Name)
        return QString::fromStdString(item->Name);
    if (t == QAccessible::Description)
        return QString::fromStdString(item->Description);
    return {};
}

void CardAccessible::setText(QAccessible::Text, const QString&) {}

QRect CardAccessible::rect() const
{
    const std::optional<SnapshotItem> item = Now();
    return item ? field_.ScreenRect(*item) : QRect();
}

QAccessible::Role CardAccessible::role() const
{
    return QAccessible::ListItem;
}

QAccessible::State CardAccessible::state() const
{
    QAccessible::State state;
    if (list_ == TableSnapshot::HandList) {
        state.focusable = true;
        const std::optional<SnapshotItem> item = Now();
        state.focused = item && item->Focused && field_.FieldHasFocus();
    }
    return state;
}

}  // namespace tessarin
