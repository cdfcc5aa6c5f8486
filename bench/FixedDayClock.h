// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clock.h"

#include <chrono>

namespace tessarin::bench {

// A clock on a day that shows no start-up notice, with real readings for the random generator.
class FixedDayClock final : public Clock {
public:
    int DayOfMonth() const override { return 1; }
    std::uint64_t Reading() const override
    {
        return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    }
};

}  // namespace tessarin::bench
