// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordKeeper.h"
#include "RecordText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tessarin {
namespace {

using Kind = RecordKeeper::Notice::Kind;

// A store in memory whose every step can be made to fail.
class MemoryStore final : public RecordStore {
public:
    // Reports the configured lock result and marks the lock held only when it is Held, so that
    // Replace and SetAside can check they run under the lock.
    Lock TryLock() override
    {
        held = lock == Lock::Held;
        return lock;
    }
    void Unlock() override { held = false; }
    // Unreadable wins over any stored text; with no file a default Reading is returned.
    Reading Read() override
    {
        if (unreadable)
            return {Reading::Status::Unreadable, {}};
        return file ? Reading{Reading::Status::Read, *file} : Reading{};
    }
    // Every call is counted, even one that fails on a full disk, and the text is kept only on
    // success.
    bool Replace(std::string_view text) override
    {
        EXPECT_TRUE(held);
        ++replaces;
        if (full)
            return false;
        file = std::string(text);
        return true;
    }
    // Moves the current text, or a marker when the store could not read it, into aside. It leaves
    // no file, clears the unreadable flag and reports a fixed path.
    std::optional<std::string> SetAside() override
    {
        EXPECT_TRUE(held);
        if (!canSetAside)
            return std::nullopt;
        aside = file.value_or("(unreadable)");
        file.reset();
        unreadable = false;
        return "/data/record-unreadable-1.txt";
    }
    std::string Place() const override { return "/data/record.txt"; }

    // file is the record's text, absent when nothing has been written; aside keeps what SetAside
    // moved away.
    std::optional<std::string> file;
    // The result TryLock gives; tests switch it to Busy or Failed between saves.
    Lock lock = Lock::Held;
    bool held = false;
    bool unreadable = false;
    bool full = false;
    bool canSetAside = true;
    int replaces = 0;
    std::optional<std::string> aside;
};

// A won game scores 0 points and a lost one the points given; neither closes a match.
ScoredGame Won()
{
    return {"standard", ScoredGame::Outcome::Won, 0, {}};
}

ScoredGame Lost(std::uint8_t points)
{
    return {"standard", ScoredGame::Outcome::Lost, points, {}};
}

// Parses what the store holds, expecting a readable record, and returns its total game count.
std::uint64_t GamesOnDisk(const MemoryStore& store)
{
    const RecordText::Parsed parsed = RecordText::Parse(store.file.value_or(""));
    EXPECT_EQ(parsed.status, RecordText::Parsed::Status::Read);
    return parsed.statistics.Total.Games;
}

std::vector<Kind> Kinds(const std::vector<RecordKeeper::Notice>& notices)
{
    std::vector<Kind> kinds;
    for (const auto& notice : notices)
        kinds.push_back(notice.kind);
    return kinds;
}

TEST(RecordKeeper, WritesEachScoredGameMergedWithWhatAnotherCopyWrote)
{
    MemoryStore store;
    RecordKeeper keeper(store);
    keeper.Load();
    keeper.Scored(Won());
    keeper.Save();
    EXPECT_EQ(GamesOnDisk(store), 1u);

    // Another copy writes three games in between.
    Statistics other = RecordText::Parse(*store.file).statistics;
    // Another copy's three lost games at 10 points go straight into the store, past the keeper.
    for (int i = 0; i < 3; ++i)
        other.Add(Lost(10));
    store.file = RecordText::Serialise(other);

    keeper.Scored(Won());
    keeper.Save();
    // Save merges rather than overwrites: the 1 earlier game, 3 from the other copy and this one
    // make 5, and the 30 points are the other copy's 3 times 10.
    EXPECT_EQ(GamesOnDisk(store), 5u);
    EXPECT_EQ(keeper.Shown().Total.Games, 5u);
    EXPECT_EQ(keeper.Shown().Total.Points, 30u);
    EXPECT_TRUE(keeper.TakeNotices().empty());
}

TEST(RecordKeeper, ABusyLockWaitsForTheNextGameSilently)
{
    MemoryStore store;
    RecordKeeper keeper(store);
    keeper.Load();
    // A busy lock leaves nothing written and raises no notice, yet the shown totals already count
    // the game.
    store.lock = RecordStore::Lock::Busy;
    keeper.Scored(Won());
    keeper.Save();
    EXPECT_FALSE(store.file);
    EXPECT_TRUE(keeper.Waiting());
    EXPECT_EQ(keeper.Shown().Total.Games, 1u);

    store.lock = RecordStore::Lock::Held;
    keeper.Scored(Lost(4));
    // With the lock held again, both pending games are written together.
    keeper.Save();
    EXPECT_EQ(GamesOnDisk(store), 2u);
    EXPECT_FALSE(keeper.Waiting());
    EXPECT_TRUE(keeper.TakeNotices().empty());
}

TEST(RecordKeeper, AnUnwritableRecordIsToldOnceAndKeptUntilItCanBeWritten)
{
    for (const bool lockFails : {false, true}) {
        SCOPED_TRACE(lockFails ? "no lock" : "full disk");
        MemoryStore store;
        // An empty record is on disk, so GamesOnDisk can parse it while nothing new gets written.
        store.file = RecordText::Serialise({});
        RecordKeeper keeper(store);
        keeper.Load();
        store.full = !lockFails;
        // Either the write fails on a full disk, or the lock cannot be taken at all.
        store.lock = lockFails ? RecordStore::Lock::Failed : RecordStore::Lock::Held;
        for (int i = 0; i < 3; ++i) {
            keeper.Scored(Won());
            keeper.Save();
        }
        EXPECT_EQ(GamesOnDisk(store), 0u);
        const std::vector<RecordKeeper::Notice> notices = keeper.TakeNotices();
        // Three failed saves give a single NotSaved notice, naming the record's place.
        ASSERT_EQ(Kinds(notices), std::vector{Kind::NotSaved});
        EXPECT_EQ(notices.front().place, "/data/record.txt");
        EXPECT_EQ(keeper.Shown().Total.Games, 3u);

        store.full = false;
        store.lock = RecordStore::Lock::Held;
        // Once writing works, all three kept games reach the disk, so the run of three wins
        // survives.
        keeper.Save();
        EXPECT_EQ(GamesOnDisk(store), 3u);
        EXPECT_EQ(keeper.Shown().Total.BestRun, 3u);
    }
}

TEST(RecordKeeper, AnUnreadableRecordIsSetAsideNeverWrittenOver)
{
    // Three texts Load cannot use: two stored texts, and one the store reports as unreadable.
    const std::vector<std::pair<const char*, std::optional<std::string>>> cases{
        {"damaged", "tessarin-record 1\ntotal games 3\nend\n"},
        {"newer", "tessarin-record 2\nend\n"},
        {"unreadable", std::nullopt},
    };
    for (const auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        MemoryStore store;
        store.file = text;
        store.unreadable = !text;
        RecordKeeper keeper(store);
        keeper.Load();
        // Load moves the unusable text aside unchanged, or the marker when it could not be read,
        // rather than writing over it.
        EXPECT_EQ(store.aside, text.value_or("(unreadable)"));
        const std::vector<RecordKeeper::Notice> notices = keeper.TakeNotices();
        ASSERT_EQ(Kinds(notices), std::vector{Kind::SetAside});
        EXPECT_EQ(notices.front().aside, "/data/record-unreadable-1.txt");
        keeper.Scored(Won());
        keeper.Save();
        // After the set-aside, the next game starts a fresh record of 1 game, with no further
        // notice.
        EXPECT_EQ(GamesOnDisk(store), 1u);
        EXPECT_TRUE(keeper.TakeNotices().empty());
    }
}

TEST(RecordKeeper, ARecordThatCannotBeSetAsideIsLeftAlone)
{
    MemoryStore store;
    store.file = "garbage\n";
    // When the bad text cannot be moved aside, the keeper never calls Replace and only reports
    // NotSaved, while still counting the game in what it shows.
    store.canSetAside = false;
    RecordKeeper keeper(store);
    keeper.Load();
    keeper.Scored(Won());
    keeper.Save();
    EXPECT_EQ(store.file, "garbage\n");
    EXPECT_EQ(store.replaces, 0);
    EXPECT_EQ(Kinds(keeper.TakeNotices()), std::vector{Kind::NotSaved});
    EXPECT_EQ(keeper.Shown().Total.Games, 1u);
}

TEST(RecordKeeper, DamageFoundLaterIsSetAsideAtTheNextWrite)
{
    MemoryStore store;
    RecordKeeper keeper(store);
    keeper.Load();
    keeper.Scored(Won());
    keeper.Save();
    // The record is spoiled after a good write. The next Save finds it, sets it aside and writes a
    // fresh record holding 1 game.
    store.file = "edited by hand\n";
    keeper.Scored(Won());
    keeper.Save();
    EXPECT_EQ(store.aside, "edited by hand\n");
    EXPECT_EQ(Kinds(keeper.TakeNotices()), std::vector{Kind::SetAside});
    EXPECT_EQ(GamesOnDisk(store), 1u);
}

TEST(RecordKeeper, ResetStartsAfreshOnDisk)
{
    MemoryStore store;
    RecordKeeper keeper(store);
    keeper.Load();
    keeper.Scored(Won());
    keeper.Save();
    store.lock = RecordStore::Lock::Busy;
    keeper.Scored(Won());
    // Reset while a game waits on a busy lock: the shown totals empty at once, but the disk keeps
    // its 1 game until a Save can lock.
    keeper.Reset();
    keeper.Save();
    EXPECT_EQ(keeper.Shown(), Statistics{});
    EXPECT_EQ(GamesOnDisk(store), 1u);
    store.lock = RecordStore::Lock::Held;
    // The held lock lets the reset be written, leaving 0 games and nothing waiting.
    keeper.Save();
    EXPECT_EQ(GamesOnDisk(store), 0u);
    EXPECT_FALSE(keeper.Waiting());
}

}  // namespace
}  // namespace tessarin
