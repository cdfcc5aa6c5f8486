// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QString>

namespace tessarin {

// The notice picture, a 997 x 271 JPEG compiled into the program.
inline const QString NoticePicturePath = QStringLiteral(":/notice/notice.jpg");
// The 64 x 32 icon picture: a lying card, five pips on each half.
inline const QString IconPicturePath = QStringLiteral(":/icons/icon.png");
// The reverse-DNS id of the desktop entry, the metainfo and the themed icon.
inline const QString AppId = QStringLiteral("io.github.tessarin.Tessarin");

// Registers the compiled-in pictures; safe to call more than once. Call before using the paths.
void InitAssets();

// The program's icon: the square renderings of the card, for every size the window system asks.
QIcon AppIcon();

// Gives every window of the application the icon, and names the desktop entry it belongs to.
void InstallAppIcon();

}  // namespace tessarin
