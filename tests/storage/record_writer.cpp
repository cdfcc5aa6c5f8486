// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A copy of the game that does nothing but score games: record_writer FOLDER [GAMES]. After each
// game that is on disk it prints the record's number of games; without GAMES it plays until it is
// killed. It fails if its record ever had to be set aside or could not be written.

#include "RecordFile.h"
#include "RecordKeeper.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv)
{
    if (argc < 2)
        return 2;
    const long games = argc > 2 ? std::atol(argv[2]) : 0;
    tessarin::RecordFile file(argv[1]);
    tessarin::RecordKeeper keeper(file);
    keeper.Load();
    for (long game = 0; games == 0 || game < games; ++game) {
        const bool won = game % 3 == 0;
        keeper.Scored({"standard", won ? tessarin::ScoredGame::Outcome::Won : tessarin::ScoredGame::Outcome::Lost,
                       static_cast<std::uint8_t>(won ? 0 : 10), {}});
        keeper.Save();
        if (!keeper.Waiting()) {
            std::printf("%llu\n", static_cast<unsigned long long>(keeper.Shown().Total.Games));
            std::fflush(stdout);
        }
    }
    while (keeper.Waiting()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        keeper.Save();
    }
    return keeper.TakeNotices().empty() ? 0 : 1;
}
