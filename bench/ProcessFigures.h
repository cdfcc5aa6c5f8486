#pragma once

#include <chrono>

namespace tessarin::bench {

// The process's peak and current resident memory in KiB (VmHWM, VmRSS), -1 when unreadable.
long PeakResidentKiB();
long ResidentKiB();

double MillisecondsSince(std::chrono::steady_clock::time_point start);

}  // namespace tessarin::bench
