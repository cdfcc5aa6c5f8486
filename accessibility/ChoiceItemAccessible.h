// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class QAction;
class QMenu;

namespace tessarin {

// One choice of an exclusive group in a menu of choices: a radio button with its checked state,
// so that a screen reader says which choice is taken and which are not, where Qt's own menu item
// says "checked" for the one and nothing for the others. Otherwise it reads as Qt's item: the
// caption, the highlight as the focus, the item's place on the screen, "Press" to choose it.
class ChoiceItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    ChoiceItemAccessible(QMenu* menu, QAction* choice);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

private:
    QPointer<QMenu> menu_;
    QPointer<QAction> choice_;
};

}  // namespace tessarin
