// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Assets.h"
#include "AssetPictures.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

namespace tessarin::testing {
namespace {

QImage Argb(const QImage& image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

TEST(Assets, NoticePictureIsA997By271Jpeg)
{
    InitAssets();
    const QImage picture(NoticePicturePath, "JPEG");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(997, 271));
}

TEST(Assets, IconIsTheLyingFiveFiveCardInBlackOnWhite)
{
    InitAssets();
    const QImage icon = Argb(QImage(IconPicturePath));
    ASSERT_EQ(icon.size(), QSize(64, 32));
    const auto black = [&](int x, int y) { return (icon.pixel(x, y) & 0xFFFFFFu) == 0u && qAlpha(icon.pixel(x, y)) == 255; };
    const auto white = [&](int x, int y) { return icon.pixel(x, y) == 0xFFFFFFFFu; };
    EXPECT_TRUE(black(0, 16) && black(63, 16) && black(20, 0) && black(20, 31));  // outline
    EXPECT_TRUE(black(32, 16) || black(31, 16));                                 // centre line
    EXPECT_TRUE(black(16, 16) && black(48, 16));                                 // middle pips
    EXPECT_TRUE(white(16, 4) && white(48, 4) && white(4, 16));                   // face
}

QString ThemeIconPath(int size)
{
    return QStringLiteral(TESSARIN_ASSETS_DIR "/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(AppId);
}

// The committed pictures are what the tool draws; the icon has no text, so it is drawn alike
// everywhere. (The notice picture's lettering depends on the fonts installed.) The desktop's
// icon theme gets every size from 16 to 256.
TEST(Assets, CommittedIconsAreTheToolsDrawings)
{
    InitAssets();
    EXPECT_EQ(Argb(QImage(IconPicturePath)), Argb(tools::DrawCardIcon(64)));
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage committed(ThemeIconPath(size));
        ASSERT_FALSE(committed.isNull()) << size;
        EXPECT_EQ(Argb(committed), Argb(tools::DrawSquareIcon(size))) << size;
    }
    EXPECT_EQ(tools::DrawNotice(QStringLiteral("a"), QStringLiteral("b")).size(), QSize(997, 271));
}

// The running program's icon holds the theme's pictures up to 64 px, the sizes windows show.
TEST(Assets, TheApplicationIconServesEveryWindow)
{
    InstallAppIcon();
    NameDesktopEntry();
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    for (const QSize& size : sizes)
        EXPECT_EQ(Argb(icon.pixmap(size).toImage()), Argb(QImage(ThemeIconPath(size.width())))) << size.width();
    EXPECT_EQ(QGuiApplication::desktopFileName(), AppId);
    // A window without an icon of its own, as every window of the program, shows the program's.
    const QWidget window;
    EXPECT_EQ(window.windowIcon().availableSizes(), sizes);
}

}  // namespace
}  // namespace tessarin::testing
