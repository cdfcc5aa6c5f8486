// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Assets.h"

#include <QFile>
#include <QGuiApplication>

// Q_INIT_RESOURCE must be used outside any namespace.
static void InitTessarinResources()
{
    Q_INIT_RESOURCE(tessarin);
}

namespace tessarin {

void InitAssets()
{
    // Resources compiled into a static library are only linked and registered when asked for.
    static const bool done = [] {
        InitTessarinResources();
        return true;
    }();
    (void)done;
}

QString NoticePicturePathIn(const QString& language)
{
    InitAssets();
    const QString path = QStringLiteral(":/notice/notice_%1.jpg").arg(language);
    return QFile::exists(path) ? path : NoticePicturePath;
}

QIcon AppIcon()
{
    InitAssets();
    QIcon icon;
    for (const int size : AppIconSizes)
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
    return icon;
}

void InstallAppIcon()
{
    QGuiApplication::setWindowIcon(AppIcon());
}

void NameDesktopEntry()
{
    QGuiApplication::setDesktopFileName(AppId);
}

}  // namespace tessarin
