// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordFile.h"
#include "RecordKeeper.h"
#include "RecordText.h"
#include "TemporaryFolder.h"
#include "Unprivileged.h"
#include "WriterProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>

#include <sys/resource.h>

namespace tessarin {
namespace {

using testing::Contents;
using testing::TemporaryFolder;
using testing::Write;
using Kind = RecordKeeper::Notice::Kind;
namespace fs = std::filesystem;

// One won game of the "standard" kind with 0 in its third field; every test here scores its games
// through it.
ScoredGame Won()
{
    return {"standard", ScoredGame::Outcome::Won, 0, {}};
}

// Record text holding `games` won games, serialised the same way the program serialises its
// statistics; RecordOf(2) is the two-game record the permission and full-disk faults start from,
// so one more scored game shows as 3.
std::string RecordOf(int games)
{
    Statistics statistics;
    for (int i = 0; i < games; ++i)
        statistics.Add(Won());
    return RecordText::Serialise(statistics);
}

// The games of the record in the folder; -1 when it is no record.
long GamesIn(const fs::path& folder)
{
    const RecordText::Parsed parsed = RecordText::Parse(Contents(folder / RecordFile::FileName));
    // Any parse status other than Read gives -1, which keeps a broken or set-aside record apart
    // from a readable one with 0 games.
    return parsed.status == RecordText::Parsed::Status::Read ? static_cast<long>(parsed.statistics.Total.Games) : -1;
}

// Counts entries named with the ".record.txt." prefix; a save that failed or was cut short must
// leave none behind here.
int Leftovers(const fs::path& folder)
{
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder))
        count += entry.path().filename().string().starts_with(".record.txt.") ? 1 : 0;
    return count;
}

// A file-size limit below a record's size: a full disk for this process alone.
class DiskFull {
public:
    // Cuts this process's file-size limit to 64 bytes, so writing a whole record fails while every
    // other process can still write.
    DiskFull()
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        // SIGXFSZ is ignored first: by default going past the limit kills the process with that
        // signal, and ignored it turns the overrun into a failed write (EFBIG).
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered and the hard one stays as saved, so an unprivileged
        // process can raise it back in the destructor.
        rlimit full = saved_;
        full.rlim_cur = 64;
        ::setrlimit(RLIMIT_FSIZE, &full);
    }
    // The limit is restored before the signal, so no write can still hit the 64-byte limit under
    // the default, killing disposition.
    ~DiskFull()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    DiskFull(const DiskFull&) = delete;
    DiskFull& operator=(const DiskFull&) = delete;

private:
    // The limits in force before, put back on destruction.
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};

// One way to break the record's folder, paired with the notice kind the keeper must report for it.
struct Fault {
    const char* name;
    // Breaks the record's folder; what it returns undoes the break (nothing for a file set aside).
    std::function<std::function<void()>(const fs::path& folder)> make;
    // SetAside when the old record is moved out of the way and a fresh one starts; NotSaved when
    // the old record stays and the new games wait for a later save.
    Kind told;
};

// Each fault gets a fresh folder: load, one won game and one save must give exactly one notice
// naming the record file. It runs as an unprivileged user, since permission faults do not stop
// root.
void CheckFaults()
{
    const auto file = [](const fs::path& folder) { return folder / RecordFile::FileName; };
    const std::vector<Fault> faults{
        {"damaged", [&](const fs::path& f) { Write(file(f), "tessarin-record 1\ntotal nonsense\nend\n"); return nullptr; },
         Kind::SetAside},
        {"truncated", [&](const fs::path& f) { Write(file(f), RecordOf(3).substr(0, 100)); return nullptr; },
         Kind::SetAside},
        {"empty", [&](const fs::path& f) { Write(file(f), ""); return nullptr; }, Kind::SetAside},
        {"newer version", [&](const fs::path& f) { Write(file(f), "tessarin-record 2\nlevels 7\nend\n"); return nullptr; },
         Kind::SetAside},
        {"folder in its place",
         [&](const fs::path& f) {
             // A directory in the record's place, with a file inside so it is not empty.
             fs::create_directory(file(f));
             Write(file(f) / "inside", "kept");
             return nullptr;
         },
         Kind::SetAside},
        {"no permission",
         [&](const fs::path& f) {
             Write(file(f), RecordOf(2));
             // With no permission bits, an unprivileged user cannot read the file, so its games
             // cannot be known and it must be set aside.
             fs::permissions(file(f), fs::perms::none);
             return nullptr;
         },
         Kind::SetAside},
        {"unwritable folder",
         [&](const fs::path& f) {
             Write(file(f), RecordOf(2));
             // Without the write bit nothing can be created, renamed or removed in the folder; the
             // returned undo gives the owner all rights back.
             fs::permissions(f, fs::perms::owner_read | fs::perms::owner_exec);
             return std::function<void()>([f] { fs::permissions(f, fs::perms::owner_all); });
         },
         Kind::NotSaved},
        {"full disk",
         [&](const fs::path& f) {
             Write(file(f), RecordOf(2));
             // The shared_ptr keeps the limit in force after make returns, and a std::function
             // needs a copyable lambda; resetting it in the undo runs ~DiskFull and lifts the
             // limit.
             auto full = std::make_shared<DiskFull>();
             return std::function<void()>([full]() mutable { full.reset(); });
         },
         Kind::NotSaved},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.name);
        TemporaryFolder temporary;
        const fs::path folder = temporary.Path() / "tessarin";
        fs::create_directory(folder);
        // What lies in the record's place before the game touches it.
        const std::function<void()> undo = fault.make(folder);
        std::string before;
        // Only a NotSaved fault leaves a regular file whose bytes must survive unchanged; the
        // other faults are checked through the set-aside path instead.
        if (fs::is_regular_file(file(folder)) && fault.told == Kind::NotSaved)
            before = Contents(file(folder));

        RecordFile store(folder.string());
        RecordKeeper keeper(store);
        keeper.Load();
        keeper.Scored(Won());
        keeper.Save();
        const std::vector<RecordKeeper::Notice> notices = keeper.TakeNotices();
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_EQ(notices.front().kind, fault.told);
        EXPECT_EQ(notices.front().place, file(folder).string());
        // NotSaved keeps the two loaded games, so the shown total is 2 + 1 = 3; a record set aside
        // starts again from 0, giving 1.
        EXPECT_EQ(keeper.Shown().Total.Games, fault.told == Kind::NotSaved ? 3u : 1u);

        if (fault.told == Kind::SetAside) {
            const fs::path aside = notices.front().aside;
            EXPECT_EQ(aside.parent_path(), folder);
            // symlink_status does not follow links, so this checks that the set-aside entry itself
            // exists, whatever kind of entry it is.
            EXPECT_TRUE(fs::exists(fs::symlink_status(aside)));
            // The new record holds only the game scored after the old one was set aside.
            EXPECT_EQ(GamesIn(folder), 1);
        } else {
            // A second save under the same fault must bring no second notice, leave the file
            // untouched and leave no leftover.
            keeper.Scored(Won());
            keeper.Save();
            EXPECT_TRUE(keeper.TakeNotices().empty());
            EXPECT_EQ(Contents(file(folder)), before);
            EXPECT_EQ(Leftovers(folder), 0);
            // Once the fault is undone, the next save writes every held game: 2 loaded + 2 scored
            // = 4.
            undo();
            keeper.Save();
            EXPECT_EQ(GamesIn(folder), 4);
        }
    }
}

TEST(RecordFile, EveryFaultKeepsTheOldRecordAndEveryGame)
{
    // The whole fault list runs in a child process that has left root.
    testing::RunUnprivileged(CheckFaults);
}

TEST(RecordFile, ARecordSetAsideIsKeptByteForByte)
{
    TemporaryFolder temporary;
    const fs::path folder = temporary.Path();
    // Cut to 150 bytes so it no longer parses; the exact bytes are compared after it is set aside.
    const std::string damaged = RecordOf(7).substr(0, 150);
    Write(folder / RecordFile::FileName, damaged);
    // An earlier one set aside is not written over either.
    Write(folder / "record-unreadable-1.txt", "older");

    RecordFile store(folder.string());
    RecordKeeper keeper(store);
    keeper.Load();
    const std::vector<RecordKeeper::Notice> notices = keeper.TakeNotices();
    ASSERT_EQ(notices.size(), 1u);
    // Number 1 is already taken, so the next free number, 2, is used and the older file stays as
    // it was.
    EXPECT_EQ(notices.front().aside, (folder / "record-unreadable-2.txt").string());
    EXPECT_EQ(Contents(folder / "record-unreadable-2.txt"), damaged);
    EXPECT_EQ(Contents(folder / "record-unreadable-1.txt"), "older");
}

TEST(RecordFile, TheFolderIsMadeAtTheFirstWrite)
{
    TemporaryFolder temporary;
    const fs::path folder = temporary.Path() / "data" / "tessarin";
    RecordFile store(folder.string());
    RecordKeeper keeper(store);
    keeper.Load();
    keeper.Scored(Won());
    keeper.Save();
    EXPECT_EQ(GamesIn(folder), 1);
    EXPECT_TRUE(keeper.TakeNotices().empty());
    // Masking with perms::all drops the special bits, so only the folder's 0700 and the file's
    // 0600 mode bits are compared.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(folder / RecordFile::FileName).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST(RecordFile, TwoCopiesWritingAtOnceLoseNoGame)
{
    TemporaryFolder temporary;
    // Two separate processes each add 60 games to one folder at the same time; 120 on disk means
    // neither wrote over the other's games.
    testing::WriterProcess first(temporary.Path(), "60");
    testing::WriterProcess second(temporary.Path(), "60");
    ASSERT_TRUE(first.Started() && second.Started());
    EXPECT_EQ(first.Wait(), 0);
    EXPECT_EQ(second.Wait(), 0);
    EXPECT_EQ(GamesIn(temporary.Path()), 120);
}

}  // namespace
}  // namespace tessarin
