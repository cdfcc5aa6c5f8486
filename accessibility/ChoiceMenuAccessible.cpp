// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChoiceMenuAccessible.h"

#include "ChoiceItemAccessible.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

namespace tessarin {
namespace {

// An action with no group, or with a non-exclusive group, is not a choice. A separator, for
// instance, has no group.
bool IsChoice(const QAction* action)
{
    return action->actionGroup() != nullptr && action->actionGroup()->isExclusive();
}

}  // namespace

QAccessibleInterface* ChoiceMenuAccessible::Factory(const QString&, QObject* object)
{
    auto* menu = qobject_cast<QMenu*>(object);
    // Only a non-empty menu whose every action is a choice gets this interface. Any other menu
    // gets nullptr and falls back to Qt's own menu interface.
    if (menu == nullptr || menu->actions().isEmpty() || !std::ranges::all_of(menu->actions(), IsChoice))
        return nullptr;
    return new ChoiceMenuAccessible(menu);
}

ChoiceMenuAccessible::ChoiceMenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

QMenu* ChoiceMenuAccessible::Menu() const
{
    // widget() is the QMenu given to the constructor.
    return static_cast<QMenu*>(widget());
}

// The item that opens this menu, as the menu or menu bar that holds it lists it.
QAccessibleInterface* ChoiceMenuAccessible::parent() const
{
    // The menu's parent item is found through the action that opens it. The holders searched are
    // the menu's parent widget first, then every object that action is associated with.
    QAction* opener = Menu()->menuAction();
    QList<QObject*> holders = opener->associatedObjects();
    holders.prepend(Menu()->parentWidget());
    for (QObject* holder : holders) {
        // Holders that are neither menus nor menu bars are skipped.
        if (qobject_cast<QMenu*>(holder) == nullptr && qobject_cast<QMenuBar*>(holder) == nullptr)
            continue;
        // The opener's place among the holder's actions is taken as the index of its item among
        // the holder interface's children.
        const auto place = static_cast<int>(static_cast<QWidget*>(holder)->actions().indexOf(opener));
        if (place >= 0)
            return QAccessible::queryAccessibleInterface(holder)->child(place);
    }
    // When no holder lists the opener, the widget parent is used instead.
    return QAccessibleWidget::parent();
}

QAccessibleInterface* ChoiceMenuAccessible::child(int index) const
{
    const QList<QAction*> choices = Menu()->actions();
    if (index < 0 || index >= choices.size())
        return nullptr;
    QAction* choice = choices.at(index);
    // An interface already registered for this action is reused, so each action gets a single
    // item.
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(choice))
        return known;
    auto* item = new ChoiceItemAccessible(Menu(), choice);
    // Registered, so the next query for this action finds the same item.
    QAccessible::registerAccessibleInterface(item);
    return item;
}

int ChoiceMenuAccessible::childCount() const
{
    return static_cast<int>(Menu()->actions().size());
}

int ChoiceMenuAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* choice = child != nullptr ? qobject_cast<QAction*>(child->object()) : nullptr;
    // Interfaces with no action give -1, and so does an action that is not in this menu, through
    // indexOf.
    return choice != nullptr ? static_cast<int>(Menu()->actions().indexOf(choice)) : -1;
}

QAccessibleInterface* ChoiceMenuAccessible::childAt(int x, int y) const
{
    // The screen point is mapped into the menu's coordinates; actionAt() gives nullptr where no
    // item lies.
    QAction* choice = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
    return choice != nullptr ? child(static_cast<int>(Menu()->actions().indexOf(choice))) : nullptr;
}

}  // namespace tessarin
