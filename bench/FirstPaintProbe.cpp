// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace tessarin::bench {

FirstPaintProbe::FirstPaintProbe(const QWidget& window, std::function<void()> painted)
    : window_(window), painted_(std::move(painted))
{
    // Filtering at the application level sees the paint events of every widget, so a paint of any
    // child of the window counts.
    QCoreApplication::instance()->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_) {
        seen_ = true;
        // Queued, so the callback runs once this paint round returns to the event loop; seen_
        // keeps it to one call.
        QMetaObject::invokeMethod(this, painted_, Qt::QueuedConnection);
    }
    // Returning false lets every event go on to its widget.
    return false;
}

}  // namespace tessarin::bench
