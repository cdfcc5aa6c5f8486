// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnnouncingWindowAccessible.h"

#include <QHash>
#include <QMainWindow>

namespace tessarin {
namespace {

// Maps each window to its bar's id, shared by every window interface. Being a function-local
// static, it is built on first use. Ids are stored rather than pointers, so Bar() looks the
// interface up anew on each call.
QHash<const QWidget*, QAccessible::Id>& Bars()
{
    static QHash<const QWidget*, QAccessible::Id> bars;
    return bars;
}

}  // namespace

AnnouncingWindowAccessible::AnnouncingWindowAccessible(QMainWindow* window)
    : QAccessibleWidget(window, QAccessible::Window)
{
}

void AnnouncingWindowAccessible::SetBar(const QWidget* window, QAccessible::Id bar)
{
    // Zero means removal, so a zero id is never stored and Bar() can read 0 as "no bar".
    if (bar == 0)
        Bars().remove(window);
    else
        Bars().insert(window, bar);
}

QAccessibleInterface* AnnouncingWindowAccessible::Factory(const QString&, QObject* object)
{
    auto* window = qobject_cast<QMainWindow*>(object);
    // Any other object gets nullptr, leaving it to other factories or Qt's default.
    return window != nullptr ? new AnnouncingWindowAccessible(window) : nullptr;
}

QAccessibleInterface* AnnouncingWindowAccessible::Bar() const
{
    const QAccessible::Id bar = Bars().value(widget(), 0);
    return bar != 0 ? QAccessible::accessibleInterface(bar) : nullptr;
}

QAccessibleInterface* AnnouncingWindowAccessible::child(int index) const
{
    const int widgets = QAccessibleWidget::childCount();
    // The bar takes the index just past the widget children. With 3 widget children, indexes 0 to
    // 2 are widgets and 3 is the bar.
    if (index == widgets)
        return Bar();
    return QAccessibleWidget::child(index);
}

int AnnouncingWindowAccessible::childCount() const
{
    return QAccessibleWidget::childCount() + (Bar() != nullptr ? 1 : 0);
}

int AnnouncingWindowAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    // The null check matters: with no bar, Bar() is nullptr, and a null child would otherwise be
    // given the bar's index.
    if (child != nullptr && child == Bar())
        return QAccessibleWidget::childCount();
    return QAccessibleWidget::indexOfChild(child);
}

}  // namespace tessarin
