// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordFile.h"
#include "RecordText.h"
#include "TemporaryFolder.h"
#include "WriterProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace tessarin {
namespace {

namespace fs = std::filesystem;

TEST(RecordKill, AKillAtAnyMomentLeavesARecordWithEveryFinishedGame)
{
    testing::TemporaryFolder temporary;
    long onDisk = 0;
    for (int kill = 0; kill < 300; ++kill) {
        testing::WriterProcess writer(temporary.Path(), "");
        ASSERT_TRUE(writer.Started());
        // Spread over start-up, reading and many writes.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + (kill * 7919) % 25000));
        writer.Kill();
        ASSERT_EQ(writer.Wait(), -1);
        const long finished = std::max(onDisk, writer.LastPrinted());
        // Killed before its first write.
        if (!fs::exists(temporary.Path() / RecordFile::FileName)) {
            ASSERT_EQ(finished, 0) << "kill " << kill;
            continue;
        }

        const RecordText::Parsed parsed =
            RecordText::Parse(testing::Contents(temporary.Path() / RecordFile::FileName));
        ASSERT_EQ(parsed.status, RecordText::Parsed::Status::Read) << "kill " << kill;
        const long games = static_cast<long>(parsed.statistics.Total.Games);
        // Every finished write is there; at most the one under way when the kill came is too.
        ASSERT_GE(games, finished) << "kill " << kill;
        ASSERT_LE(games, finished + 1) << "kill " << kill;
        onDisk = games;
    }
    RecordProperty("games", static_cast<int>(onDisk));
    int leftovers = 0;
    for (const auto& entry : fs::directory_iterator(temporary.Path()))
        leftovers += entry.path().filename().string().starts_with(".record.txt.") ? 1 : 0;
    EXPECT_LE(leftovers, 1);
}

}  // namespace
}  // namespace tessarin
