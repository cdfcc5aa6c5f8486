// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleWidget>

class QMainWindow;

namespace tessarin {

// A main window that lists the announcers' status bar among its children, so that the bar, which
// has no widget, sits in the tree where its parent says it does: a screen reader walking from a
// spoken line up to the application finds each step among its parent's children.
class AnnouncingWindowAccessible final : public QAccessibleWidget {
public:
    explicit AnnouncingWindowAccessible(QMainWindow* window);

    // The bar of a window's announcements, or 0 when it has none (any more).
    static void SetBar(const QWidget* window, QAccessible::Id bar);
    static QAccessibleInterface* Factory(const QString& key, QObject* object);

    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QAccessibleInterface* Bar() const;
};

}  // namespace tessarin
