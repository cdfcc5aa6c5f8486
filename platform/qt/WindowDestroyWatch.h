// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>

class QWidget;

namespace tessarin {

// One for the whole program. When another X client destroys the native window of one of the
// program's top-level widgets (as `xdotool windowclose` does), the toolkit hears of it but goes on
// as if the window were still there: a box or the notice would keep its event loop running for
// good, a menu would keep the keyboard, a closed window would still count as open. The watch
// closes such a widget the way its own close does: a menu at once; a dialog is rejected; any other
// window first has its open boxes rejected and is then closed as soon as it lets itself be. Each
// counts as lost from the moment the toolkit hears of it.
class WindowDestroyWatch final : public QAbstractNativeEventFilter {
public:
    WindowDestroyWatch();
    ~WindowDestroyWatch() override;
    WindowDestroyWatch(const WindowDestroyWatch&) = delete;
    WindowDestroyWatch& operator=(const WindowDestroyWatch&) = delete;

    // Whether another client destroyed this window: nothing may open over it or on its behalf.
    static bool Lost(const QWidget& window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
};

}  // namespace tessarin
