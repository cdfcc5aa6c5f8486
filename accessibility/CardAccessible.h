// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/TableSnapshot.h"

#include <QAccessibleInterface>

#include <optional>

namespace tessarin {

class FieldAccessible;

// One card of one of the field's lists, known by its card number while it stays in that list.
class CardAccessible final : public QAccessibleInterface {
public:
    CardAccessible(const FieldAccessible& field, int list, int card) : field_(field), list_(list), card_(card) {}

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;

    int List() const { return list_; }
    int Card() const { return card_; }

private:
    // The card as the table shows it now; nothing once it has left the list.
    std::optional<SnapshotItem> Now() const;

    const FieldAccessible& field_;
    int list_;
    int card_;
};

}  // namespace tessarin
