// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QMenu;

namespace tessarin {

// A menu whose every item is a choice of an exclusive group, such as the computers' level: its
// items are ChoiceItemAccessible radio buttons. Qt's own menu gives an item that is not a menu
// item no place among its children, and a screen reader drops what an item without a place says.
class ChoiceMenuAccessible final : public QAccessibleWidget {
public:
    // For QAccessible::installFactory: a menu of choices only, at the time it is first asked for.
    static QAccessibleInterface* Factory(const QString& className, QObject* object);

    explicit ChoiceMenuAccessible(QMenu* menu);

    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    QMenu* Menu() const;
};

}  // namespace tessarin
