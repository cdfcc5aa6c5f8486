// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AppLifetime.h"

#include "frmMain.h"
#include "frmScore.h"

#include <QApplication>
#include <QEvent>

namespace tessarin {

AppLifetime::AppLifetime()
{
    // Qt's own quitting rule is switched off; Forget decides instead.
    QApplication::setQuitOnLastWindowClosed(false);
    qApp->installEventFilter(this);
}

bool AppLifetime::eventFilter(QObject* watched, QEvent* event)
{
    const bool ours = qobject_cast<frmMain*>(watched) != nullptr || qobject_cast<frmScore*>(watched) != nullptr;
    // Only the first Show registers a window, so each one is connected to Forget once.
    if (ours && event->type() == QEvent::Show && !open_.contains(watched)) {
        open_.insert(watched);
        connect(watched, &QObject::destroyed, this, &AppLifetime::Forget);
    }
    // Returning false lets every event reach its target.
    return false;
}

void AppLifetime::Forget(QObject* window)
{
    open_.remove(window);
    // Only destruction counts: a hidden window still keeps the program running.
    if (open_.isEmpty())
        QCoreApplication::quit();
}

}  // namespace tessarin
