// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "accessibility/CardListAccessible.h"

#include "accessibility/CardAccessible.h"
#include "accessibility/FieldAccessible.h"

namespace tessarin {
namespace {

std::vector<SnapshotItem> ItemsOf(const FieldAccessible& field, int list)
{
    return field.Snapshot().Lists.at(static_cast<std::size_t>(list)).Items;
}

}  // namespace

bool CardListAccessible::isValid() const
{
    return field_.isValid();
}

QObject* CardListAccessible::object() const
{
    return nullptr;
}

QWindow* CardListAccessible::window() const
{
    return field_.window();
}

QAccessibleInterface* CardListAccessible::childAt(int x, int y) const
{
    for (const SnapshotItem& item : ItemsOf(field_, list_)) {
        if (field_.ScreenRect(item).contains(x, y))
            return field_.Item(list_, item.Card);
    }
    return nullptr;
}

QAccessibleInterface* CardListAccessible::parent() const
{
    return const_cast<FieldAccessible*>(&field_);
}

QAccessibleInterface* CardListAccessible::child(int index) const
{
    const std::vector<SnapshotItem> items = ItemsOf(field_, list_);
    if (index < 0 || static_cast<std::size_t>(index) >= items.size())
        return nullptr;
    return field_.Item(list_, items[static_cast<std::size_t>(index)].Card);
}

int CardListAccessible::childCount() const
{
    return static_cast<int>(ItemsOf(field_, list_).size());
}

int CardListAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* card = dynamic_cast<const CardAccessible*>(child);
    if (card == nullptr || card->List() != list_)
        return -1;
    const std::vector<SnapshotItem> items = ItemsOf(field_, list_);
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].Card == card->Card())
            return static_cast<int>(index);
    }
    return -1;
}

QString CardListAccessible::text(QAccessible::Text t) const
{
    if (t != QAccessible::Name)
        return {};
    return QString::fromStdString(field_.Snapshot().Lists.at(static_cast<std::size_t>(list_)).Name);
}

void CardListAccessible::setText(QAccessible::Text, const QString&) {}

QRect CardListAccessible::rect() const
{
    QRect area;
    for (const SnapshotItem& item : ItemsOf(field_, list_))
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
