// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a record of play of GAMES standard games, a third of them won, for the start-up bench.
//   bench_record_file FILE GAMES

#include "RecordText.h"

#include <cstdlib>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    tessarin::Statistics statistics;
    const long games = std::atol(argv[2]);
    for (long number = 0; number < games; ++number) {
        const bool won = number % 3 == 0;
        statistics.Add({"standard", won ? tessarin::ScoredGame::Outcome::Won : tessarin::ScoredGame::Outcome::Lost,
                        static_cast<std::uint8_t>(won ? 0 : 11),
                        number % 10 == 9 ? std::optional<bool>(number % 20 == 19) : std::nullopt});
    }
    std::ofstream out(argv[1]);
    out << tessarin::RecordText::Serialise(statistics);
    return out ? 0 : 1;
}
