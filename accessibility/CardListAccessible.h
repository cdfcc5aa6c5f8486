// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FieldPartAccessible.h"

#include <vector>

namespace tessarin {

struct SnapshotItem;

// One of the field's lists of cards: a hand or the chain.
class CardListAccessible final : public FieldPartAccessible {
public:
    using FieldPartAccessible::FieldPartAccessible;

    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

private:
    const std::vector<SnapshotItem>& Items() const;
};

}  // namespace tessarin
