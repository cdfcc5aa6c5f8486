// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProcessFigures.h"

#include <sys/resource.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace tessarin::bench {
namespace {

// Reads the status file word by word: a matching key such as "VmHWM:" is followed by its value in
// KiB, and any other key has the rest of its line skipped; -1 when the file can't be opened or the
// field is absent.
long StatusField(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == name + ":") {
            long kib = -1;
            status >> kib;
            return kib;
        }
        // Skipping the rest of the line makes the next word read the next line's key.
        status.ignore(4096, '\n');
    }
    return -1;
}

double Milliseconds(const timeval& time)
{
    // For example, 2 s and 500000 µs give 2000 + 500 = 2500 ms.
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
}

}  // namespace

long PeakResidentKiB()
{
    return StatusField("VmHWM");
}

long ResidentKiB()
{
    return StatusField("VmRSS");
}

double CpuMilliseconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime);
}

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void PrintStartup(std::chrono::steady_clock::time_point entered)
{
    std::printf("startup_ms=%.2f cpu_ms=%.2f peak_rss_kib=%ld\n", MillisecondsSince(entered), CpuMilliseconds(),
                PeakResidentKiB());
    // Flushed at once so that a reader on a pipe gets the line even when the process quits right
    // after.
    std::fflush(stdout);
}

}  // namespace tessarin::bench
