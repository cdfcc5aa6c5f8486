// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowDestroyWatch.h"

#include <QCoreApplication>
#include <QTimer>

#include <xcb/xcb.h>

namespace tessarin {

WindowDestroyWatch::WindowDestroyWatch(QWidget& window, std::function<void()> lost)
    : window_(&window), lost_(std::move(lost))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowDestroyWatch::~WindowDestroyWatch()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowDestroyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (told_ || !window_ || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_DESTROY_NOTIFY)
        return false;
    // Our own windows are destroyed only after their watch has gone; a window not created yet has
    // no id to match.
    const WId id = window_->internalWinId();
    if (id == 0 || static_cast<const xcb_destroy_notify_event_t*>(message)->window != id)
        return false;
    told_ = true;
    QTimer::singleShot(0, window_, lost_);
    return false;
}

}  // namespace tessarin
