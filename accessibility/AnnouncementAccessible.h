// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <vector>

namespace tessarin {

// A line a screen reader speaks when it is shown: a notification inside a status bar of its
// own, which holds a few such lines. Orca 43 speaks a notification that is shown, and leaves out the word "notification"
// inside a status bar. Neither has an object, a place on screen or the focus, so neither is in
// the Tab order; the bar is not listed among the window's children.
class AnnouncementAccessible final : public QAccessibleInterface {
public:
    // The bar on the window, or a line in the bar.
    AnnouncementAccessible(QWidget* window, QAccessible::Role role, QAccessibleInterface* parent);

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

    void AddChild(QAccessibleInterface* child) { children_.push_back(child); }

private:
    QPointer<QWidget> window_;
    QAccessible::Role role_;
    QAccessibleInterface* parent_;
    std::vector<QAccessibleInterface*> children_;
    QString name_;
};

}  // namespace tessarin
