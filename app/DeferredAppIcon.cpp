// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeferredAppIcon.h"

#include "Assets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

namespace tessarin {

DeferredAppIcon::DeferredAppIcon()
{
    NameDesktopEntry();
    QCoreApplication::instance()->installEventFilter(this);
}

bool DeferredAppIcon::eventFilter(QObject* watched, QEvent* event)
{
    // The first window exposed is mapped; the icon follows once that window has been painted.
    if (event->type() == QEvent::Expose && watched->isWindowType() && static_cast<QWindow*>(watched)->isExposed()) {
        QCoreApplication::instance()->removeEventFilter(this);
        QMetaObject::invokeMethod(this, &InstallAppIcon, Qt::QueuedConnection);
    }
    return false;
}

}  // namespace tessarin
