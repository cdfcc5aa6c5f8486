// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowDestroyWatch.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

namespace tessarin {
namespace {

constexpr char LostProperty[] = "tessarinWindowLost";

void CloseWhenAllowed(const QPointer<QWidget>& window)
{
    if (window.isNull() || !window->isVisible())
        return;
    if (auto* dialog = qobject_cast<QDialog*>(window.data())) {
        dialog->reject();
        return;
    }
    // A window may refuse while one of its handlers still runs under a box that was just
    // rejected; that box's loop ends on this turn of the loop.
    if (!window->close())
        QTimer::singleShot(0, window, [window] { CloseWhenAllowed(window); });
}

void Close(QWidget* window)
{
    for (QDialog* box : window->findChildren<QDialog*>()) {
        if (box->isWindow() && box->isVisible())
            box->reject();
    }
    CloseWhenAllowed(window);
}

}  // namespace

WindowDestroyWatch::WindowDestroyWatch()
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowDestroyWatch::~WindowDestroyWatch()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowDestroyWatch::Lost(const QWidget& window)
{
    return window.property(LostProperty).toBool();
}

bool WindowDestroyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
        return false;
    const xcb_window_t id = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
    // A window the program destroyed itself belongs to no widget any more.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->internalWinId() == id && id != 0) {
            // Lost at once, for input that came with this event. A menu, which takes every key
            // while it is open, closes at once too; any other window from the event loop, as the
            // filter runs in the middle of the toolkit's own handling.
            window->setProperty(LostProperty, true);
            if (window->windowType() == Qt::Popup)
                window->close();
            else
                QTimer::singleShot(0, window, [window] { Close(window); });
            break;
        }
    }
    return false;
}

}  // namespace tessarin
