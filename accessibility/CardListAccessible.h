// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>

namespace tessarin {

class FieldAccessible;

// One of the field's lists of cards: a hand or the chain.
class CardListAccessible final : public QAccessibleInterface {
public:
    CardListAccessible(const FieldAccessible& field, int list) : field_(field), list_(list) {}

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

private:
    const FieldAccessible& field_;
    int list_;
};

}  // namespace tessarin
