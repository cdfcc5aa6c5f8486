// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "assets/Assets.h"
#include "tools/AssetPictures.h"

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

// The committed pictures are what the tool draws; the icon has no text, so it is drawn alike
// everywhere. (The notice picture's lettering depends on the fonts installed.)
TEST(Assets, CommittedIconsAreTheToolsDrawings)
{
    InitAssets();
    EXPECT_EQ(Argb(QImage(IconPicturePath)), Argb(tools::DrawCardIcon(64)));
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        const QImage committed(QStringLiteral(":/icons/%1.png").arg(size));
        EXPECT_EQ(Argb(committed), Argb(tools::DrawSquareIcon(size))) << size;
    }
    EXPECT_EQ(tools::DrawNotice().size(), QSize(997, 271));
}

TEST(Assets, TheApplicationIconServesEveryWindow)
{
    InstallAppIcon();
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (const int size : {16, 32, 48, 64, 128, 256})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
    EXPECT_EQ(QGuiApplication::desktopFileName(), AppId);
    // A window without an icon of its own, as every window of the program, shows the program's.
    const QWidget window;
    EXPECT_EQ(window.windowIcon().availableSizes(), sizes);
}

}  // namespace
}  // namespace tessarin::testing
