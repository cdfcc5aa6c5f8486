// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The computers' level: the "Computer players" items of the Game menu, and the setting that
// keeps the choice, whatever state its file is in.
#include "ComputerLevelSetting.h"
#include "MainWindowFixture.h"

#include <QAccessible>
#include <QActionGroup>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessarin::testing {
namespace {

class LevelSettingTest : public ::testing::Test {
protected:
    QString Write(const QByteArray& contents)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return path;
    }
    QByteArray Read() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("Tessarin.ini"));
};

TEST_F(LevelSettingTest, AChoiceIsReadBackAtTheNextStart)
{
    ComputerLevelSetting(path).Save(ComputerLevel::Expert);
    EXPECT_EQ(ComputerLevelSetting(path).Load(), ComputerLevel::Expert);
}

TEST_F(LevelSettingTest, AMissingFileOrALevelItDoesNotKnowPlaysStandard)
{
    EXPECT_EQ(ComputerLevelSetting(path).Load(), ComputerLevel::Standard);
    Write("[computers]\nlevel=master\n");
    EXPECT_EQ(ComputerLevelSetting(path).Load(), ComputerLevel::Standard);
    Write("[computers]\nlevel=\n");
    EXPECT_EQ(ComputerLevelSetting(path).Load(), ComputerLevel::Standard);
}

TEST_F(LevelSettingTest, ACorruptFilePlaysStandardAndIsNotOverwritten)
{
    static constexpr char bytes[] = "\x00\xff[computers\nlevel=expert\x01\n\xfe";
    const QByteArray corrupt(bytes, sizeof bytes - 1);
    Write(corrupt);
    ComputerLevelSetting setting(path);
    EXPECT_EQ(setting.Load(), ComputerLevel::Standard);
    setting.Save(ComputerLevel::Good);
    EXPECT_EQ(Read(), corrupt);
}

TEST_F(LevelSettingTest, AFileItCannotWriteIsSaidOnceOnStandardError)
{
    // Below a plain file no folder can be made, whoever runs the test.
    Write("not a folder");
    ComputerLevelSetting setting(path + QStringLiteral("/Tessarin.ini"));
    ::testing::internal::CaptureStderr();
    setting.Save(ComputerLevel::Expert);
    setting.Save(ComputerLevel::Good);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_EQ(setting.Load(), ComputerLevel::Standard);
}

// "Computer players" sits above "Exit" with three exclusive items; the choice is kept.
TEST(ComputerPlayersMenuTest, TheChoiceIsCheckedAloneAndKept)
{
    MainWindowFixture fixture(FixedClock{11}, 3);
    fixture.Build();
    QMenu* game = fixture.window->menuBar()->actions().at(0)->menu();
    const QList<QAction*> items = game->actions();
    const qsizetype exit = items.indexOf(fixture.window->mnExit);
    ASSERT_GE(exit, 1);
    QMenu* computers = items.at(exit - 1)->menu();
    ASSERT_NE(computers, nullptr);
    EXPECT_EQ(computers->title(), QStringLiteral("Computer players"));
    QStringList names;
    for (QAction* item : computers->actions()) {
        names << item->text();
        EXPECT_TRUE(item->isCheckable());
        ASSERT_NE(item->actionGroup(), nullptr);
        EXPECT_EQ(item->actionGroup()->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
    }
    EXPECT_EQ(names, (QStringList{"Standard", "Good", "Expert"}));
    EXPECT_TRUE(computers->actions().at(0)->isChecked());

    // A screen reader hears each item with its state.
    QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(computers);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->childCount(), 3);
    for (int item = 0; item < 3; ++item) {
        EXPECT_EQ(menu->child(item)->role(), QAccessible::MenuItem) << item;
        EXPECT_TRUE(menu->child(item)->state().checkable) << item;
        EXPECT_EQ(menu->child(item)->state().checked, item == 0) << item;
    }

    computers->actions().at(2)->trigger();
    EXPECT_TRUE(menu->child(2)->state().checked);
    EXPECT_TRUE(computers->actions().at(2)->isChecked());
    EXPECT_FALSE(computers->actions().at(0)->isChecked());
    EXPECT_EQ(ComputerLevelSetting().Load(), ComputerLevel::Expert);
    ComputerLevelSetting().Save(ComputerLevel::Standard);
}

}  // namespace
}  // namespace tessarin::testing
