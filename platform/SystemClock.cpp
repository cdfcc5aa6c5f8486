// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SystemClock.h"

#include <chrono>
#include <ctime>

namespace tessarin {

// Reads the local day through localtime_r, the reentrant form, which fills the caller's own struct
// rather than shared static storage.
int SystemClock::DayOfMonth() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_mday;
}

std::uint64_t SystemClock::Reading() const
{
    // The high-resolution clock's epoch is implementation-defined, so only differences between
    // readings carry meaning.
    const auto since = std::chrono::high_resolution_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count());
}

}  // namespace tessarin
