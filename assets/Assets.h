// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QString>

namespace tessarin {

// The notice picture, a 997 x 271 JPEG compiled into the program.
inline const QString NoticePicturePath = QStringLiteral(":/notice/notice.jpg");
// The notice picture with its sentences in `language` ("de"), or the English one.
QString NoticePicturePathIn(const QString& language);
// The 64 x 32 icon picture: a lying card, five pips on each half.
inline const QString IconPicturePath = QStringLiteral(":/icons/icon.png");
// The reverse-DNS id of the desktop entry, the metainfo and the themed icon.
inline const QString AppId = QStringLiteral("io.github.tessarin.tessarin");

// Registers the compiled-in pictures; safe to call more than once. Call before using the paths.
void InitAssets();

// The sizes of the running program's icon, those a title bar, task bar or window switcher shows.
// The desktop's icon theme also has 128 and 256 (installed, not compiled in): every window sends
// its icon to the X server, and large sizes would cost each window's start.
inline constexpr int AppIconSizes[] = {16, 24, 32, 48, 64};

// The program's icon: the square renderings of the card at AppIconSizes.
QIcon AppIcon();

// Gives every window of the application the icon.
void InstallAppIcon();

// Names the desktop entry the program's windows belong to; call before the first window.
void NameDesktopEntry();

}  // namespace tessarin
