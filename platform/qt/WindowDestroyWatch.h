// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace tessarin {

// Tells, once, when another X client destroys a window's native window (as `xdotool windowclose`
// does). The toolkit hears of it but goes on as if the window were still there: a box would keep
// its event loop running for good. `lost` runs from the event loop, never inside the filter.
class WindowDestroyWatch final : public QAbstractNativeEventFilter {
public:
    WindowDestroyWatch(QWidget& window, std::function<void()> lost);
    ~WindowDestroyWatch() override;
    WindowDestroyWatch(const WindowDestroyWatch&) = delete;
    WindowDestroyWatch& operator=(const WindowDestroyWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<QWidget> window_;
    std::function<void()> lost_;
    bool told_ = false;
};

}  // namespace tessarin
