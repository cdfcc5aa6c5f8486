// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AnnouncementAccessible.h"

#include <QWindow>

#include <algorithm>

namespace tessarin {

// The window is held by a QPointer, so this interface turns invalid once the window is destroyed.
// A null parent makes parent() fall back to the window's own interface. Children come only through
// AddChild and are not deleted here.
AnnouncementAccessible::AnnouncementAccessible(QWidget* window, QAccessible::Role role, QAccessibleInterface* parent)
    : window_(window), role_(role), parent_(parent)
{
}

bool AnnouncementAccessible::isValid() const
{
    return !window_.isNull();
}

QObject* AnnouncementAccessible::object() const
{
    // No QObject stands behind the bar or a line, so nothing is found through an object.
    return nullptr;
}

QWindow* AnnouncementAccessible::window() const
{
    // windowHandle() is nullptr for a widget that has no native window yet, and the result is then
    // nullptr too.
    return window_.isNull() ? nullptr : window_->windowHandle();
}

QAccessibleInterface* AnnouncementAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface* AnnouncementAccessible::parent() const
{
    // A given parent (a line's bar) wins. Without one, the bar names the window's interface, which
    // AnnouncingWindowAccessible lists it under.
    if (parent_ != nullptr || window_.isNull())
        return parent_;
    return QAccessible::queryAccessibleInterface(window_.data());
}

QAccessibleInterface* AnnouncementAccessible::child(int index) const
{
    // The range check keeps at() from throwing: a negative or past-end index gives nullptr.
    return index >= 0 && index < childCount() ? children_.at(static_cast<std::size_t>(index)) : nullptr;
}

int AnnouncementAccessible::childCount() const
{
    return static_cast<int>(children_.size());
}

int AnnouncementAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto found = std::find(children_.begin(), children_.end(), child);
    // Gives -1 for an interface never passed to AddChild.
    return found != children_.end() ? static_cast<int>(found - children_.begin()) : -1;
}

QString AnnouncementAccessible::text(QAccessible::Text t) const
{
    // Only the name is kept; every other kind of text reads empty, and setText ignores it.
    return t == QAccessible::Name ? name_ : QString();
}

void AnnouncementAccessible::setText(QAccessible::Text t, const QString& text)
{
    if (t == QAccessible::Name)
        name_ = text;
}

QRect AnnouncementAccessible::rect() const
{
    return {};
}

QAccessible::Role AnnouncementAccessible::role() const
{
    return role_;
}

QAccessible::State AnnouncementAccessible::state() const
{
    QAccessible::State state;
    // Read only and never focusable, so the bar and its lines stay out of the focus chain.
    state.readOnly = true;
    return state;
}

}  // namespace tessarin
