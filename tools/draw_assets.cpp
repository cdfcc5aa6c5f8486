// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the program's pictures with its own card drawing and writes them into an assets folder,
// the notice once in English and once in each language of the compiled catalogues:
//   tessarin-draw-assets [ASSETS_DIR [CATALOGUES_DIR]]   (default: ./assets, the build's catalogues)
// The results are committed; the build never runs this.
#include "AssetPictures.h"
#include "Catalogues.h"
#include "GameTexts.h"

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
        using tessarin::GameTexts;
        bool ok = Save(DrawNotice(GameTexts::NoticeTagline(), GameTexts::NoticeRule()),
                       dir.filePath(QStringLiteral("notice.jpg")), "JPEG", 90);
        const QString catalogues = args.size() > 2 ? args.at(2) : QStringLiteral(TESSARIN_BUILD_TRANSLATIONS_DIR);
        for (const QString& language : tessarin::Catalogues::Shipped(catalogues)) {
            const tessarin::Catalogues installed(catalogues, language);
            if (!installed.Installed()) {
                std::fprintf(stderr, "cannot load the %s catalogue\n", qPrintable(language));
                ok = false;
                continue;
            }
            // Named as the program looks it up, by the language its texts say they are in.
            const QString path = dir.filePath(QStringLiteral("notice_%1.jpg").arg(GameTexts::Language()));
            ok = Save(DrawNotice(GameTexts::NoticeTagline(), GameTexts::NoticeRule()), path, "JPEG", 90) && ok;
        }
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
