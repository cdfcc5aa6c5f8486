// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real main window built from the program's libraries, as the program starts it, with a
// clock that shows no notice. Modes:
//   startup          print start-up time to the first paint and peak memory, then quit
//   idle             the same, then end the game and keep running (prints "ready")
//   ticking          the same, then keep the dealt game running (prints "ready")
//   new-cycles N     the same, then start N new games, printing memory along the way
#include "FirstPaintProbe.h"
#include "FixedDayClock.h"
#include "ProcessFigures.h"
#include "app/AppLifetime.h"
#include "game/frmMain.h"
#include "platform/ClockRandom.h"
#include "score/Module1.h"

#include <QAction>
#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace tessarin;

void PrintMemory(const char* label, int count)
{
    std::printf("%s=%d peak_rss_kib=%ld rss_kib=%ld\n", label, count, bench::PeakResidentKiB(),
                bench::ResidentKiB());
    std::fflush(stdout);
}

void RunNewCycles(frmMain& window, int cycles)
{
    PrintMemory("new_cycles", 0);
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        window.mnNew->trigger();
        QCoreApplication::processEvents();
        if (cycle == 10 || cycle % 50 == 0 || cycle == cycles)
            PrintMemory("new_cycles", cycle);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    const auto entered = std::chrono::steady_clock::now();
    const std::string mode = argc > 1 ? argv[1] : "startup";
    const int cycles = argc > 2 ? std::atoi(argv[2]) : 200;
    if (mode != "startup" && mode != "idle" && mode != "ticking" && mode != "new-cycles") {
        std::fprintf(stderr, "usage: %s [startup | idle | ticking | new-cycles N]\n", argv[0]);
        return 2;
    }

    bench::FixedDayClock clock;
    ClockRandom random(clock);
    Module1 module;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessarin"));
    AppLifetime lifetime;

    auto* window = new frmMain(module, clock, random);
    bench::FirstPaintProbe probe(*window, [&] {
        bench::PrintStartup(entered);
        if (mode == "startup") {
            QCoreApplication::quit();
            return;
        }
        if (mode == "new-cycles") {
            RunNewCycles(*window, cycles);
            QCoreApplication::quit();
            return;
        }
        if (mode == "idle")
            window->Table().EndGame();
        std::printf("ready\n");
        std::fflush(stdout);
    });
    window->show();
    return QApplication::exec();
}
