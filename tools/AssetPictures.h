// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

namespace tessarin::tools {

inline constexpr int NoticeWidth = 997;
inline constexpr int NoticeHeight = 271;

// The icon: a lying card, `width` by `width` / 2 pixels, five pips on each half, white face with
// black pips, outline and centre line, drawn by the board's own card drawing.
QImage DrawCardIcon(int width);

// The same card centred on a transparent `size` by `size` square, for the desktop's icon theme.
QImage DrawSquareIcon(int size);

// The notice picture: the game's name, its two sentences in one language (a line too long for its
// place drawn smaller) and a few cards on green baize, NoticeWidth x NoticeHeight.
QImage DrawNotice(const QString& tagline, const QString& rule);

}  // namespace tessarin::tools
