// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Assets.h"
#include "Catalogues.h"
#include "GameTexts.h"
#include "pic.h"

#include <QAccessible>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace tessarin::testing {
namespace {

// Converts the pixmap held by the notice's image control to RGB32, so comparing it with a picture
// loaded from a file does not depend on the format either one was stored in.
QImage Shown(const pic& notice)
{
    return notice.Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// Loads the file at path in the same RGB32 format as Shown, so the two can be compared pixel for
// pixel.
QImage Picture(const QString& path)
{
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// The English picture is the one committed first, byte for byte.
TEST(NoticeLanguage, EnglishPictureIsUnchanged)
{
    InitAssets();
    QFile file(NoticePicturePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The digest pins the exact bytes of the committed English file, so even a JPEG re-encode that
    // looks identical fails here.
    EXPECT_EQ(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex(),
              "0a330627019a930432ec3443e80d11dc");
    const pic notice;
    EXPECT_EQ(Shown(notice), Picture(NoticePicturePath));
}

// In each language the notice shows its own picture, and a screen reader hears the sentences
// drawn into it.
class NoticeLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(NoticeLanguage, ShowsAndSaysItsSentences)
{
    // Loads the catalogues for the language code under test from the build's translation folder;
    // nothing after this means anything unless Installed holds.
    const Catalogues catalogues(QStringLiteral(TESSARIN_BUILD_TRANSLATIONS_DIR), QString::fromLatin1(GetParam()));
    ASSERT_TRUE(catalogues.Installed());
    const pic notice;
    const QString path = NoticePicturePathIn(QString::fromLatin1(GetParam()));
    // If the language resolved to the English path, the comparisons below would only test the
    // English picture, so the test stops here.
    ASSERT_NE(path, NoticePicturePath);
    const QImage picture = Picture(path);
    EXPECT_EQ(picture.size(), QSize(997, 271));
    EXPECT_EQ(Shown(notice), picture);
    EXPECT_NE(picture, Picture(NoticePicturePath)) << "the English sentences";
    const QString heard = QAccessible::queryAccessibleInterface(notice.Image1)->text(QAccessible::Name);
    // Both sentences are read through the installed catalogue; each must be non-empty and appear,
    // ignoring case, in the name the image control gives a screen reader.
    for (const QString& sentence : {GameTexts::NoticeTagline(), GameTexts::NoticeRule()}) {
        EXPECT_NE(sentence, QString()) << GetParam();
        EXPECT_TRUE(heard.contains(sentence, Qt::CaseInsensitive))
            << heard.toStdString() << " | " << sentence.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, NoticeLanguage, ::testing::Values("de", "fr", "es"));

}  // namespace
}  // namespace tessarin::testing
