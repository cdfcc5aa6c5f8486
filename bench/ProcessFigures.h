// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace tessarin::bench {

// The process's peak and current resident memory in KiB (VmHWM, VmRSS), -1 when unreadable.
long PeakResidentKiB();
long ResidentKiB();

// User and system CPU time the process has used so far, all threads.
double CpuMilliseconds();

double MillisecondsSince(std::chrono::steady_clock::time_point start);

// One line: "startup_ms=<since entered> cpu_ms=<cpu so far> peak_rss_kib=<peak>".
void PrintStartup(std::chrono::steady_clock::time_point entered);

}  // namespace tessarin::bench
