// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Card.h"
#include "TableSnapshot.h"

#include <QAccessibleWidget>

#include <array>
#include <map>
#include <optional>
#include <utility>

namespace tessarin {

class TableView;

// The window that holds the field: what the field's accessible interface reads.
class AccessibleTableSource {
public:
    virtual ~AccessibleTableSource() = default;
    virtual const QWidget* AccessibleField() const = 0;
    virtual const TableView& AccessibleTable() const = 0;
};

// The playing field as a screen reader sees it: a grouping named "Field" with five lists (the
// human's hand, the chain, the three computers' hands) of one item per card, read from the
// table's snapshot. The interfaces are made when an assistive technology asks for them; each
// item keeps its id while its card stays in its list.
class FieldAccessible final : public QAccessibleWidget {
public:
    // For QAccessible::installFactory: the field of a window that is an AccessibleTableSource.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);
    // Tells a listening assistive technology what changed on the field since the last call.
    static void Announce(QWidget* field);
    // Tells it which card has the focus, once the field has gained it.
    static void AnnounceFocus(QWidget* field);

    explicit FieldAccessible(QWidget* field);
    ~FieldAccessible() override;
    FieldAccessible(const FieldAccessible&) = delete;
    FieldAccessible& operator=(const FieldAccessible&) = delete;

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    // For the lists and their items: the table as it is now, read once per change of it.
    const TableSnapshot& Snapshot() const;
    QRect ScreenRect(const SnapshotItem& item) const;
    QAccessibleInterface* List(int list) const;
    QAccessibleInterface* Item(int list, Card card) const;
    bool FieldHasFocus() const;

private:
    using Key = std::pair<int, Card>;
    void SendChanges();
    void SendFocus();
    void Forget(int list, Card card);

    mutable std::array<QAccessible::Id, 5> lists_{};
    // By list and the card, smaller value first.
    mutable std::map<Key, QAccessible::Id> items_;
    mutable TableSnapshot now_;
    // The table's revision that now_ shows; none before the first reading.
    mutable std::optional<unsigned> nowRevision_;
    TableSnapshot announced_;
};

}  // namespace tessarin
