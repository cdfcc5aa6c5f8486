// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FieldPartAccessible.h"
#include "TableSnapshot.h"

namespace tessarin {

// One card of one of the field's lists, known by the card while it stays in that list.
class CardAccessible final : public FieldPartAccessible {
public:
    CardAccessible(const FieldAccessible& field, int list, Card card) : FieldPartAccessible(field, list), card_(card) {}

    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    Card Identity() const { return card_; }

private:
    // The card as the table shows it now; nullptr once it has left the list.
    const SnapshotItem* Now() const;

    Card card_;
};

}  // namespace tessarin
