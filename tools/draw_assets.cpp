// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's pictures with its own card drawing and writes them into an assets folder:
//   tessarin-draw-assets [ASSETS_DIR]   (default: ./assets)
// The results are committed; the build never runs this.
#include "AssetPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QString>

#include <cstdio>
#include <exception>

namespace {

constexpr int IconSizes[] = {16, 24, 32, 48, 64, 128, 256};
const QString AppId = QStringLiteral("io.github.tessarin.tessarin");

bool Save(const QImage& image, const QString& path, const char* format, int quality = -1)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !image.save(path, format, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s (%dx%d)\n", qPrintable(path), image.width(), image.height());
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Text needs a QGuiApplication; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const QDir dir(args.size() > 1 ? args.at(1) : QStringLiteral("assets"));

    try {
        using namespace tessarin::tools;
        bool ok = Save(DrawNotice(), dir.filePath(QStringLiteral("notice.jpg")), "JPEG", 90);
        ok = Save(DrawCardIcon(64), dir.filePath(QStringLiteral("icon.png")), "PNG") && ok;
        for (const int size : IconSizes) {
            const QString path =
                dir.filePath(QStringLiteral("icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId));
            ok = Save(DrawSquareIcon(size), path, "PNG") && ok;
        }
        return ok ? 0 : 1;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
