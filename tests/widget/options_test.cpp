// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainWindowFixture.h"

#include <QFile>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace tessarin::testing {
namespace {

QString OptionsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tessarin/options.conf");
}

// The human leads and every card of theirs fits the empty chain.
const HandNames Hands{{{"00", "01", "02", "03", "04", "05", "06"},
                       {"11", "12", "13", "14", "15", "16", "22"},
                       {"23", "24", "25", "26", "33", "34", "35"},
                       {"36", "44", "45", "46", "55", "56", "66"}}};

// The human's card in slot 1 stands at x 277 and y 391 of the field (40 by 100).
constexpr QRect FirstCard(277, 391, 40, 100);

// The options of one test never reach the next.
class OptionsTest : public ::testing::Test {
protected:
    OptionsTest() { QFile::remove(OptionsPath()); }
    ~OptionsTest() override { QFile::remove(OptionsPath()); }

    std::unique_ptr<MainWindowFixture> Started()
    {
        auto fixture = std::make_unique<MainWindowFixture>(FixedClock{11}, 11);
        fixture->Start(Hands);
        return fixture;
    }
};

// The middle of the mark above a card, in widget pixels of the field.
QPoint MarkCentre(const QRect& card)
{
    const QRect mark = PictureBox::PlayableMark(PictureBox::OutlinePixels(
        static_cast<float>(card.left()), static_cast<float>(card.top()), static_cast<float>(card.right()),
        static_cast<float>(card.bottom()))).boundingRect();
    return QPoint(mark.center().x(), mark.top() + 3);
}

TEST_F(OptionsTest, PaceSetsTheTickAndOutlivesTheWindow)
{
    {
        auto game = Started();
        EXPECT_EQ(game->window->Timer1->interval(), 1000);
        EXPECT_TRUE(game->window->mnNormal->isChecked());
        game->window->mnFast->trigger();
        EXPECT_EQ(game->window->Timer1->interval(), 500);
    }
    {
        auto game = Started();
        EXPECT_EQ(game->window->Timer1->interval(), 500);
        EXPECT_TRUE(game->window->mnFast->isChecked());
        game->window->mnSlow->trigger();
        EXPECT_EQ(game->window->Timer1->interval(), 2000);
    }
    auto game = Started();
    EXPECT_EQ(game->window->Timer1->interval(), 2000);
}

TEST_F(OptionsTest, PlayableCardsAreMarkedByAShapeOnTheHumansTurnOnly)
{
    auto game = Started();
    PictureBox& field = *game->window->PicField;
    const QPoint mark = MarkCentre(FirstCard);
    const QRgb ground = field.grab().toImage().pixel(mark) & 0xFFFFFF;
    EXPECT_FALSE(game->window->mnShowPlayable->isChecked());
    EXPECT_EQ(ground, 0xF0F0F0U);

    game->window->mnShowPlayable->trigger();
    QImage shown = field.grab().toImage();
    for (int slot = 0; slot < 7; ++slot) {
        const QPoint at = MarkCentre(FirstCard.translated(45 * slot, 0));
        // Black with a white edge: as clear in grey as in colour.
        EXPECT_EQ(shown.pixel(at) & 0xFFFFFF, 0x000000U) << slot;
        EXPECT_EQ(shown.pixel(at.x(), at.y() - 3) & 0xFFFFFF, 0xFFFFFFU) << slot;
    }
    // The backing image never holds a mark.
    EXPECT_EQ(field.Image().pixel(mark - QPoint(2, 2)) & 0xFFFFFF, 0xF0F0F0U);

    // Once the human has played, it is no longer their turn.
    QTest::mouseClick(&field, Qt::LeftButton, {}, MainWindowFixture::OnField(277 + 20, 391 + 50));
    EXPECT_EQ(field.grab().toImage().pixel(MarkCentre(FirstCard.translated(45, 0))) & 0xFFFFFF, 0xF0F0F0U);

    // Kept for the next start.
    auto next = Started();
    EXPECT_TRUE(next->window->mnShowPlayable->isChecked());
}

}  // namespace
}  // namespace tessarin::testing
