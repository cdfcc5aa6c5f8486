// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;

namespace tessarin {

// Shows `caption` in `label`, no wider than the label's maximum width. From `valueFrom` on the
// caption is a value of the game (a tail, the player on turn): when the whole does not fit, the
// words before it are elided or dropped, and only a value that alone is too wide is shown in a
// smaller font. A screen reader hears the whole caption whenever less is shown.
void ShowCaption(QLabel& label, const QString& caption, qsizetype valueFrom);

// Where the value begins in a caption such as "LeftTail: 3": after its last colon; a caption
// without one has none.
qsizetype ValueStart(const QString& caption);

}  // namespace tessarin
