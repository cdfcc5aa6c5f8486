// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FieldAccessible.h"

#include "CardAccessible.h"
#include "CardListAccessible.h"
#include "AccessibleEvents.h"
#include "GameTexts.h"
#include "PictureBox.h"
#include "TableView.h"

namespace tessarin {
namespace {

// The human's hand, the chain and the three computers' hands; this matches the size of lists_.
constexpr int ListCount = 5;

const SnapshotItem* FocusedItem(const TableSnapshot& snapshot)
{
    // Only the human's hand carries the focus, and the first flagged card is taken.
    for (const SnapshotItem& item : snapshot.Lists[TableSnapshot::HandList].Items) {
        if (item.Focused)
            return &item;
    }
    return nullptr;
}

void Send(QAccessibleInterface* iface, QAccessible::Event type)
{
    QAccessibleEvent event(iface, type);
    AccessibleEvents::Channel().send(&event);
}

const AccessibleTableSource* SourceOf(const QWidget* field)
{
    if (field == nullptr)
        return nullptr;
    // The top window must be a source and must name this very widget as its field; any other
    // widget gives nullptr.
    const auto* source = dynamic_cast<const AccessibleTableSource*>(field->window());
    return source != nullptr && source->AccessibleField() == field ? source : nullptr;
}

FieldAccessible* Of(QWidget* field)
{
    // Gives nullptr when the widget's interface is not a FieldAccessible, for instance when the
    // factory declined it.
    return dynamic_cast<FieldAccessible*>(QAccessible::queryAccessibleInterface(field));
}

}  // namespace

QAccessibleInterface* FieldAccessible::Factory(const QString&, QObject* object)
{
    QWidget* widget = object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
    // Non-widget objects and widgets that are not a source's field get nullptr, leaving them to
    // Qt's default.
    return SourceOf(widget) != nullptr ? new FieldAccessible(widget) : nullptr;
}

void FieldAccessible::Announce(QWidget* field)
{
    // Returning early when nobody listens also keeps the query below from creating an interface.
    if (!AccessibleEvents::Channel().active())
        return;
    if (FieldAccessible* accessible = Of(field))
        accessible->SendChanges();
}

void FieldAccessible::AnnounceFocus(QWidget* field)
{
    if (!AccessibleEvents::Channel().active())
        return;
    if (FieldAccessible* accessible = Of(field))
        accessible->SendFocus();
}

FieldAccessible::FieldAccessible(QWidget* field) : QAccessibleWidget(field, QAccessible::Grouping)
{
    // Starting from the current table means the first Announce reports only changes made since
    // then, not every card as new.
    announced_ = Snapshot();
}

FieldAccessible::~FieldAccessible()
{
    // Zero marks a list whose interface was never made.
    for (const QAccessible::Id id : lists_) {
        if (id != 0)
            QAccessible::deleteAccessibleInterface(id);
    }
    for (const auto& [key, id] : items_)
        QAccessible::deleteAccessibleInterface(id);
}

QAccessible::Role FieldAccessible::role() const
{
    return QAccessible::Grouping;
}

QString FieldAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? GameTexts::FieldName() : QString();
}

int FieldAccessible::childCount() const
{
    return ListCount;
}

QAccessibleInterface* FieldAccessible::child(int index) const
{
    return index >= 0 && index < ListCount ? List(index) : nullptr;
}

int FieldAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* list = dynamic_cast<const CardListAccessible*>(child);
    return list != nullptr && list->List() >= 0 && list->List() < ListCount ? list->List() : -1;
}

QAccessibleInterface* FieldAccessible::childAt(int x, int y) const
{
    const TableSnapshot& snapshot = Snapshot();
    for (int list = 0; list < ListCount; ++list) {
        for (const SnapshotItem& item : snapshot.Lists.at(static_cast<std::size_t>(list)).Items) {
            // Returns the list that holds the card under the point, not the card; the list's own
            // childAt finds the card.
            if (ScreenRect(item).contains(x, y))
                return List(list);
        }
    }
    return nullptr;
}

QAccessibleInterface* FieldAccessible::focusChild() const
{
    const SnapshotItem* focused = FocusedItem(Snapshot());
    return focused != nullptr && FieldHasFocus() ? Item(TableSnapshot::HandList, focused->Identity) : nullptr;
}

const TableSnapshot& FieldAccessible::Snapshot() const
{
    const AccessibleTableSource* source = SourceOf(widget());
    // With no source, the snapshot is empty, and the revision is cleared so that the table is read
    // again once a source appears.
    if (source == nullptr) {
        now_ = TakeSnapshot(nullptr);
        nowRevision_.reset();
        return now_;
    }
    const TableView& table = source->AccessibleTable();
    // The table is re-read only when its revision moves. For example, with revision 7 cached and
    // the table still at 7, the cached now_ is returned.
    if (nowRevision_ != table.Revision()) {
        now_ = TakeSnapshot(&table);
        nowRevision_ = table.Revision();
    }
    return now_;
}

QRect FieldAccessible::ScreenRect(const SnapshotItem& item) const
{
    const QWidget* field = widget();
    if (field == nullptr)
        return {};
    // Item coordinates start inside the picture's border, so the origin is the field's corner
    // moved in by the border width, on both axes.
    const QPoint origin = field->mapToGlobal(QPoint(PictureBox::BorderWidth, PictureBox::BorderWidth));
    return PictureBox::OutlinePixels(item.X1, item.Y1, item.X2, item.Y2).translated(origin);
}

QAccessibleInterface* FieldAccessible::List(int list) const
{
    // at() throws for a list outside 0 to 4. The list's interface is registered on first request
    // and then kept by its id.
    QAccessible::Id& id = lists_.at(static_cast<std::size_t>(list));
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new CardListAccessible(*this, list));
    return QAccessible::accessibleInterface(id);
}

QAccessibleInterface* FieldAccessible::Item(int list, Card card) const
{
    // Keyed by the card with its smaller value first, so both orders of the same card share one
    // entry. operator[] inserts 0 for a new key, which triggers the registration.
    QAccessible::Id& id = items_[Key(list, card.SmallerFirst())];
    if (id == 0)
        id = QAccessible::registerAccessibleInterface(new CardAccessible(*this, list, card));
    return QAccessible::accessibleInterface(id);
}

bool FieldAccessible::FieldHasFocus() const
{
    const QWidget* field = widget();
    return field != nullptr && field->hasFocus();
}

void FieldAccessible::Forget(int list, Card card)
{
    // Forgetting a card that has no interface does nothing.
    const auto found = items_.find(Key(list, card.SmallerFirst()));
    if (found == items_.end())
        return;
    const QAccessible::Id id = found->second;
    // The entry is erased before the interface is deleted, so the map never holds a deleted id.
    items_.erase(found);
    QAccessible::deleteAccessibleInterface(id);
}

// Removed items first, while they still answer, then new ones, then what changed in the rest;
// the focus last, on an item that exists by then.
void FieldAccessible::SendChanges()
{
    // A copy, because the events sent below may lead to calls of Snapshot() that overwrite now_.
    const TableSnapshot now = Snapshot();
    for (int list = 0; list < ListCount; ++list) {
        const std::vector<SnapshotItem>& before = announced_.Lists.at(static_cast<std::size_t>(list)).Items;
        for (const SnapshotItem& item : before) {
            // Only cards that were given an interface are announced as destroyed; a card never
            // asked for leaves silently.
            if (now.Find(list, item.Identity) == nullptr && items_.count(Key(list, item.Identity)) != 0) {
                // The event goes out before Forget, so the interface still exists and answers it.
                Send(Item(list, item.Identity), QAccessible::ObjectDestroyed);
                Forget(list, item.Identity);
            }
        }
        for (const SnapshotItem& item : now.Lists.at(static_cast<std::size_t>(list)).Items) {
            const SnapshotItem* old = announced_.Find(list, item.Identity);
            if (old == nullptr) {
                Send(Item(list, item.Identity), QAccessible::ObjectCreated);
                continue;
            }
            // Names and descriptions are compared with those last announced, not with the previous
            // reading of the table.
            if (old->Name != item.Name)
                Send(Item(list, item.Identity), QAccessible::NameChanged);
            if (old->Description != item.Description)
                Send(Item(list, item.Identity), QAccessible::DescriptionChanged);
        }
    }
    const SnapshotItem* focusedBefore = FocusedItem(announced_);
    // Kept by value, because focusedBefore points into announced_, which is replaced next.
    const std::optional<Card> cardBefore =
        focusedBefore != nullptr ? std::optional<Card>(focusedBefore->Identity) : std::nullopt;
    announced_ = now;
    const SnapshotItem* focused = FocusedItem(announced_);
    // A focus event goes out only when the focused card differs. When the same card stays focused,
    // nothing is sent; when there was no focused card before, nullopt never equals a card, so the
    // event is sent.
    if (focused != nullptr && focused->Identity != cardBefore)
        SendFocus();
}

void FieldAccessible::SendFocus()
{
    const SnapshotItem* focused = FocusedItem(announced_);
    // Sent only while the field widget holds the keyboard focus, like focusChild.
    if (focused != nullptr && FieldHasFocus())
        Send(Item(TableSnapshot::HandList, focused->Identity), QAccessible::Focus);
}

}  // namespace tessarin
