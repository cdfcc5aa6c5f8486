// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace tessarin {

// Names the program's desktop entry at once, and gives the program its icon just after its first
// window has come on the screen: decoding the pictures and sending them to the X server would
// otherwise hold back that window's first map and paint. The windows already shown take the
// icon then; later ones are created with it.
class DeferredAppIcon final : public QObject {
    Q_OBJECT
public:
    DeferredAppIcon();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tessarin
