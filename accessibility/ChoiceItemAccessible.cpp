// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChoiceItemAccessible.h"

#include <QAction>
#include <QMenu>
#include <QStyle>

namespace tessarin {
namespace {

// The caption as spoken: a lone '&' marks the mnemonic, "&&" stands for '&'.
QString WithoutMnemonic(const QString& caption)
{
    // For example, "&Easy" gives "Easy", "Salt && Pepper" gives "Salt & Pepper", and a trailing
    // lone '&' is dropped.
    QString spoken;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        // The pre-increment skips the '&' and takes the next character literally, which is how
        // "&&" becomes '&'. At the end of the caption, the lone '&' just stops the loop.
        if (caption[at] == u'&' && ++at == caption.size())
            break;
        spoken += caption[at];
    }
    return spoken;
}

}  // namespace

ChoiceItemAccessible::ChoiceItemAccessible(QMenu* menu, QAction* choice) : menu_(menu), choice_(choice) {}

bool ChoiceItemAccessible::isValid() const
{
    // Both QPointers become null when their object is destroyed, which makes the item invalid.
    return menu_ != nullptr && choice_ != nullptr;
}

QObject* ChoiceItemAccessible::object() const
{
    // ChoiceMenuAccessible::indexOfChild reads the action back from here to find the item's place.
    return choice_;
}

QWindow* ChoiceItemAccessible::window() const
{
    QAccessibleInterface* menu = parent();
    return menu != nullptr ? menu->window() : nullptr;
}

QAccessibleInterface* ChoiceItemAccessible::parent() const
{
    // The menu's interface is the parent; for a menu of choices, that is the ChoiceMenuAccessible
    // that made this item.
    return QAccessible::queryAccessibleInterface(menu_);
}

QAccessibleInterface* ChoiceItemAccessible::child(int) const
{
    return nullptr;
}

int ChoiceItemAccessible::childCount() const
{
    return 0;
}

int ChoiceItemAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QAccessibleInterface* ChoiceItemAccessible::childAt(int, int) const
{
    return nullptr;
}

QString ChoiceItemAccessible::text(QAccessible::Text t) const
{
    return t == QAccessible::Name ? WithoutMnemonic(choice_->text()) : QString();
}

void ChoiceItemAccessible::setText(QAccessible::Text, const QString&) {}

QRect ChoiceItemAccessible::rect() const
{
    // actionGeometry() is in the menu's own coordinates, so it is shifted by the menu's screen
    // origin to give screen coordinates.
    return menu_->actionGeometry(choice_).translated(menu_->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role ChoiceItemAccessible::role() const
{
    // Always a radio button, whether or not the action is checkable, so the checked state is read
    // for each choice.
    return QAccessible::RadioButton;
}

QAccessible::State ChoiceItemAccessible::state() const
{
    QAccessible::State state;
    // Invisible when either the menu is not shown or the action is hidden.
    state.invisible = !menu_->testAttribute(Qt::WA_WState_Visible) || !choice_->isVisible();
    // The highlighted action reads as the focused one.
    state.focused = menu_->activeAction() == choice_;
    state.hotTracked = menu_->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, menu_) != 0;
    state.disabled = !choice_->isEnabled();
    state.checkable = choice_->isCheckable();
    state.checked = choice_->isChecked();
    return state;
}

void* ChoiceItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is offered; any other type gives nullptr.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList ChoiceItemAccessible::actionNames() const
{
    return {pressAction()};
}

void ChoiceItemAccessible::doAction(const QString& name)
{
    // A disabled choice ignores the press, as do names other than Press.
    if (name == pressAction() && choice_->isEnabled())
        choice_->trigger();
}

QStringList ChoiceItemAccessible::keyBindingsForAction(const QString&) const
{
    return {};
}

}  // namespace tessarin
