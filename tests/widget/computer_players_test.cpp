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

#include <algorithm>

namespace tessarin::testing {
namespace {

// Each test gets its own temporary folder, so path names a settings file that does not exist until
// Write or a Save creates it, and the folder goes away with the fixture.
class LevelSettingTest : public ::testing::Test {
protected:
    // Replaces the whole contents, since WriteOnly truncates, and returns the path; a failed open
    // is recorded as a test failure, but the test goes on.
    QString Write(const QByteArray& contents)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        return path;
    }
    // Returns an empty array when the file cannot be opened, so a missing file and an empty one
    // read alike.
    QByteArray Read() const
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    // Members are built in declaration order, so folder exists before its filePath gives this
    // name.
    QString path = folder.filePath(QStringLiteral("Tessarin.ini"));
};

TEST_F(LevelSettingTest, AChoiceIsReadBackAtTheNextStart)
{
    // Two separate objects, so the level must pass through the file and not through state kept in
    // one object.
    ComputerLevelSetting(path).Save(ComputerLevel::Expert);
    EXPECT_EQ(ComputerLevelSetting(path).Load(), ComputerLevel::Expert);
}

TEST_F(LevelSettingTest, AMissingFileOrALevelItDoesNotKnowPlaysStandard)
{
    // First the file does not exist; then an unknown value and an empty value each fall back to
    // Standard.
    EXPECT_EQ(ComputerLevelSetting(path).Load(), ComputerLevel::Standard);
    Write("[computers]\nlevel=master\n");
    EXPECT_EQ(ComputerLevelSetting(path).Load(), ComputerLevel::Standard);
    Write("[computers]\nlevel=\n");
    EXPECT_EQ(ComputerLevelSetting(path).Load(), ComputerLevel::Standard);
}

TEST_F(LevelSettingTest, ACorruptFilePlaysStandardAndIsNotOverwritten)
{
    static constexpr char bytes[] = "\x00\xff[computers\nlevel=expert\x01\n\xfe";
    // sizeof bytes - 1 drops the null the literal adds, and the size-taking constructor keeps the
    // embedded zero byte, so the file holds exactly the array's bytes.
    const QByteArray corrupt(bytes, sizeof bytes - 1);
    Write(corrupt);
    ComputerLevelSetting setting(path);
    EXPECT_EQ(setting.Load(), ComputerLevel::Standard);
    // The same object that could not read the file is asked to save, and the file must still hold
    // the corrupt bytes afterwards.
    setting.Save(ComputerLevel::Good);
    EXPECT_EQ(Read(), corrupt);
}

TEST_F(LevelSettingTest, AFileItCannotWriteIsSaidOnceOnStandardError)
{
    // Below a plain file no folder can be made, whoever runs the test.
    Write("not a folder");
    // This path lies below path, which is a plain file, so its folder cannot be created.
    ComputerLevelSetting setting(path + QStringLiteral("/Tessarin.ini"));
    ::testing::internal::CaptureStderr();
    setting.Save(ComputerLevel::Expert);
    setting.Save(ComputerLevel::Good);
    const std::string said = ::testing::internal::GetCapturedStderr();
    // Two failed saves must give one line: counting newlines checks the message is said once, and
    // the captured text is printed on failure.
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
    // The submenu must be the item just before Exit; ASSERT_GE(exit, 1) also stops at -1, when
    // Exit is absent, before exit - 1 is used.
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

    // Chosen as a screen reader's "Press" chooses.
    QAccessibleInterface* expert = QAccessible::queryAccessibleInterface(computers)->child(2);
    // Child 2 is the third item, Expert, pressed through the accessible action interface rather
    // than by triggering the QAction.
    ASSERT_NE(expert->actionInterface(), nullptr);
    expert->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(expert->state().checked);
    EXPECT_TRUE(computers->actions().at(2)->isChecked());
    EXPECT_FALSE(computers->actions().at(0)->isChecked());
    // A default-constructed setting reads the default file, so the press saved there; the next
    // line puts Standard back for later tests.
    EXPECT_EQ(ComputerLevelSetting().Load(), ComputerLevel::Expert);
    ComputerLevelSetting().Save(ComputerLevel::Standard);
}

// The level and the pace submenus read alike: a radio button per choice, in its place under the
// item that opens the submenu, the chosen one checked alone, the highlighted one focused.
TEST(ComputerPlayersMenuTest, EachChoiceReadsAsARadioButtonInItsPlace)
{
    MainWindowFixture fixture(FixedClock{11}, 3);
    fixture.Build();
    frmMain& window = *fixture.window;
    const QList<QAction*> items = window.menuBar()->actions().at(0)->menu()->actions();
    // Pairs a submenu's items, in order, with the one checked at start: the first level, and
    // Normal for the pace.
    struct Submenu {
        QList<QAction*> choices;
        QAction* chosen;
    };
    const Submenu submenus[] = {
        {QList<QAction*>(window.mnLevels.begin(), window.mnLevels.end()), window.mnLevels.at(0)},
        {{window.mnSlow, window.mnNormal, window.mnFast}, window.mnNormal},
    };
    for (const auto& [choices, chosen] : submenus) {
        // The opener is the Game item whose submenu holds exactly these actions in this order.
        const auto opens = [&](const QAction* item) { return item->menu() && item->menu()->actions() == choices; };
        const auto opener = std::ranges::find_if(items, opens);
        ASSERT_NE(opener, items.end());
        SCOPED_TRACE((*opener)->text().toStdString());
        QMenu* submenu = (*opener)->menu();
        // Making the last choice active is what the focused check below expects on the last place
        // only.
        submenu->setActiveAction(choices.back());

        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(submenu);
        // The submenu's accessible parent must be the item that opens it, with the submenu as that
        // item's first child.
        QAccessibleInterface* openerItem = menu->parent();
        ASSERT_NE(openerItem, nullptr);
        EXPECT_EQ(openerItem->object(), *opener);
        EXPECT_EQ(openerItem->child(0), menu);
        ASSERT_EQ(menu->childCount(), choices.size());
        for (int place = 0; place < choices.size(); ++place) {
            QAccessibleInterface* item = menu->child(place);
            EXPECT_EQ(item->role(), QAccessible::RadioButton) << place;
            EXPECT_EQ(item->text(QAccessible::Name), choices[place]->text()) << place;
            EXPECT_TRUE(item->state().checkable) << place;
            EXPECT_EQ(item->state().checked, choices[place] == chosen) << place;
            EXPECT_EQ(item->state().focused, place == choices.size() - 1) << place;
            EXPECT_EQ(menu->indexOfChild(item), place);
            EXPECT_EQ(item->parent(), menu) << place;
        }
    }
}

}  // namespace
}  // namespace tessarin::testing
