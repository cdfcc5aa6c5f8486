// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The real main window built from the program's libraries, started as app/main.cpp starts it
// (icon included), with a clock that shows no notice and deals the same games at every run. Modes:
//   startup          print start-up time to the first paint and peak memory, then quit
//   idle             the same, then end the game and keep running (prints "ready")
//   ticking          the same, then keep the dealt game running (prints "ready")
//   new-cycles N     the same, then start N new games, printing memory along the way
//   ticks N          the same, then time N ticks of the turn timer and print their intervals
#include "FirstPaintProbe.h"
#include "FixedClock.h"
#include "ProcessFigures.h"
#include "AppLifetime.h"
#include "DeferredAppIcon.h"
#include "frmMain.h"
#include "ClockRandom.h"
#include "Module1.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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

// Prints every interval between two ticks in milliseconds, then their least and greatest.
void TimeTicks(frmMain& window, int ticks)
{
    using Clock = std::chrono::steady_clock;
    auto last = std::make_shared<Clock::time_point>();
    auto intervals = std::make_shared<std::vector<double>>();
    QObject::connect(window.Timer1, &QTimer::timeout, &window, [=] {
        const Clock::time_point now = Clock::now();
        if (*last != Clock::time_point{}) {
            intervals->push_back(std::chrono::duration<double, std::milli>(now - *last).count());
            std::printf("tick_ms=%.1f\n", intervals->back());
            std::fflush(stdout);
        }
        *last = now;
        if (static_cast<int>(intervals->size()) == ticks) {
            const auto [least, greatest] = std::minmax_element(intervals->begin(), intervals->end());
            std::printf("ticks=%d min_ms=%.1f max_ms=%.1f\n", ticks, *least, *greatest);
            QCoreApplication::quit();
        }
    });
}

}  // namespace

int main(int argc, char* argv[])
{
    const auto entered = std::chrono::steady_clock::now();
    const std::string mode = argc > 1 ? argv[1] : "startup";
    const int count = argc > 2 ? std::atoi(argv[2]) : mode == "ticks" ? 20 : 200;
    if (mode != "startup" && mode != "idle" && mode != "ticking" && mode != "new-cycles" && mode != "ticks") {
        std::fprintf(stderr, "usage: %s [startup | idle | ticking | new-cycles N | ticks N]\n", argv[0]);
        return 2;
    }

    testing::FixedClock clock(1);
    ClockRandom random(clock);
    Module1 module;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tessarin"));
    DeferredAppIcon icon;
    AppLifetime lifetime;

    auto* window = new frmMain(module, clock, random);
    bench::FirstPaintProbe probe(*window, [&] {
        bench::PrintStartup(entered);
        if (mode == "startup") {
            QCoreApplication::quit();
            return;
        }
        if (mode == "new-cycles") {
            RunNewCycles(*window, count);
            QCoreApplication::quit();
            return;
        }
        if (mode == "idle") {
            // No game runs: its state says so, and the timer is off.
            GameState over = window->Table().State();
            over.GameOn = false;
            window->Model().StartFrom(over);
            window->Timer1->stop();
        }
        if (mode == "ticks")
            TimeTicks(*window, count);
        std::printf("ready\n");
        std::fflush(stdout);
    });
    window->show();
    return QApplication::exec();
}
