// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractEventDispatcher>
#include <QWidget>

#include <xcb/xcb.h>

namespace tessarin::testing {

// What the X server tells the program when another client destroys the window's native window,
// handed to the program's native event filters as the toolkit would, without the events that
// follow it.
inline void DestroyedByAnotherClient(const QWidget& window)
{
    xcb_destroy_notify_event_t destroyed{};
    destroyed.response_type = XCB_DESTROY_NOTIFY;
    destroyed.window = static_cast<xcb_window_t>(window.internalWinId());
    QAbstractEventDispatcher::instance()->filterNativeEvent("xcb_generic_event_t", &destroyed, nullptr);
}

}  // namespace tessarin::testing
