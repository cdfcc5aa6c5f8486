// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace tessarin::bench {

// Calls back once a window has been painted for the first time: after the first paint event of
// the window or any of its children, once control is back in the event loop, so the whole round
// of painting and its flush to the screen are done.
class FirstPaintProbe final : public QObject {
    Q_OBJECT
public:
    FirstPaintProbe(const QWidget& window, std::function<void()> painted);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QWidget& window_;
    std::function<void()> painted_;
    bool seen_ = false;
};

}  // namespace tessarin::bench
