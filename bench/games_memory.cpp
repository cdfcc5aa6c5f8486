// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays N games (default 1000) through the game table on a recording surface that keeps no
// drawing, printing the peak and current resident memory along the way.
#include "AutoPlayer.h"
#include "ProcessFigures.h"
#include "RecordingSurface.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 1000;
    if (games < 1) {
        std::fprintf(stderr, "usage: %s [games]\n", argv[0]);
        return 2;
    }
    tessarin::testing::RecordingSurface field;
    field.SetRecording(false);
    tessarin::bench::AutoPlayer player(field);
    long long ticks = 0;
    for (int game = 1; game <= games; ++game) {
        ticks += player.PlayGame();
        if (game == 1 || game == 10 || game % 100 == 0 || game == games)
            std::printf("games=%d peak_rss_kib=%ld rss_kib=%ld\n", game, tessarin::bench::PeakResidentKiB(),
                        tessarin::bench::ResidentKiB());
    }
    std::printf("ticks=%lld drawing_calls=%lld\n", ticks, field.CallCount());
    return 0;
}
