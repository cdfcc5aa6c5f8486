// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The record of play on disk: the write after each scored game (its time, the bytes it writes and
// the files it replaces), and reading it at start-up with 10,000 games against without a record.
//   bench_record [FOLDER]   (default: a new folder in the temporary folder)

#include "RecordFile.h"
#include "RecordKeeper.h"
#include "RecordText.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <stdlib.h>
#include <sys/stat.h>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Takes the values by copy, so sorting leaves the caller's vector alone; picks the lower nearest
// rank without interpolating, e.g. 500 values at q 0.9 give index floor(0.9 x 499) = 449, and q
// 1.0 gives the largest; an empty vector makes at() throw.
double Quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    return values.at(static_cast<std::size_t>(q * static_cast<double>(values.size() - 1)));
}

// Bytes this process has handed to write() so far.
long long BytesWritten()
{
    // wchar counts the bytes handed to write-like calls, whether or not they reached the disk; -1
    // when the file can't be read or has no such line.
    std::ifstream io("/proc/self/io");
    std::string key;
    long long value = 0;
    while (io >> key >> value) {
        if (key == "wchar:")
            return value;
    }
    return -1;
}

// 0 when the file doesn't exist; a different inode after a save means the file was replaced rather
// than rewritten in place.
ino_t Inode(const fs::path& file)
{
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

tessarin::ScoredGame Game(int number)
{
    // Every third game is won with 0, the others lost with 11; only numbers ending in 9 carry the
    // flag, true for 19, 39 and so on, false for 9, 29 and so on.
    const bool won = number % 3 == 0;
    return {"standard", won ? tessarin::ScoredGame::Outcome::Won : tessarin::ScoredGame::Outcome::Lost,
            static_cast<std::uint8_t>(won ? 0 : 11), number % 10 == 9 ? std::optional<bool>(number % 20 == 19)
                                                                      : std::nullopt};
}

// Median time of loading the record in `folder`, over `runs` loads.
double LoadTime(const fs::path& folder, int runs)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const Clock::time_point start = Clock::now();
        // File and keeper are built afresh on each run, so every timing includes their
        // construction as well as Load.
        tessarin::RecordFile file(folder.string());
        tessarin::RecordKeeper keeper(file);
        keeper.Load();
        times.push_back(Milliseconds(Clock::now() - start));
    }
    return Quantile(times, 0.5);
}

}  // namespace

int main(int argc, char** argv)
{
    // mkdtemp fills in the six X's inside name's own buffer, so name must be a mutable string that
    // outlives the call.
    std::string name = (fs::temp_directory_path() / "tessarin-bench-XXXXXX").string();
    const fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::path(::mkdtemp(name.data()));
    const fs::path record = folder / tessarin::RecordFile::FileName;
    // Drops any record left by an earlier run, so the first Load starts with no record.
    fs::remove(record);

    constexpr int Games = 500;
    tessarin::RecordFile file(folder.string());
    tessarin::RecordKeeper keeper(file);
    keeper.Load();
    std::vector<double> times;
    int replaced = 0;
    const long long bytesBefore = BytesWritten();
    for (int number = 0; number < Games; ++number) {
        // Before the first save there is no file and the inode reads 0, so that first save counts
        // as a replacement.
        const ino_t before = Inode(record);
        const Clock::time_point start = Clock::now();
        keeper.Scored(Game(number));
        keeper.Save();
        // The time covers scoring the game and saving the record together.
        times.push_back(Milliseconds(Clock::now() - start));
        replaced += Inode(record) != before ? 1 : 0;
    }
    const long long bytes = BytesWritten() - bytesBefore;
    std::printf("record write after a scored game, %d games in %s:\n", Games, folder.c_str());
    std::printf("  time: median %.3f ms, 90th percentile %.3f ms, max %.3f ms\n", Quantile(times, 0.5),
                Quantile(times, 0.9), Quantile(times, 1.0));
    std::printf("  written: %.1f bytes a game (record file %lld bytes); files replaced: %.2f a game\n",
                static_cast<double>(bytes) / Games, static_cast<long long>(fs::file_size(record)),
                static_cast<double>(replaced) / Games);

    // The 10,000-game record is built in memory and written straight as text, not through the
    // keeper.
    tessarin::Statistics large;
    for (int number = 0; number < 10000; ++number)
        large.Add(Game(number));
    // The temporary stream is closed at the end of this statement, before the loads read the file.
    std::ofstream(record, std::ios::trunc) << tessarin::RecordText::Serialise(large);
    const double withRecord = LoadTime(folder, 2000);
    fs::remove(record);
    // With the record removed, this measures start-up that finds no record.
    const double without = LoadTime(folder, 2000);
    std::printf("reading the record at start-up: 10,000 games %.3f ms, no record %.3f ms (median of 2000)\n",
                withRecord, without);
    // Also deletes a folder given on the command line, with everything in it.
    fs::remove_all(folder);
    return 0;
}
