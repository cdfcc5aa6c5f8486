// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"

namespace tessarin::testing {

// A clock that always reads the same day. Its readings start at `firstReading` and grow by `step`
// at each look, so that re-seeding stirs; a step of 0 freezes them.
class FixedClock final : public Clock {
public:
    explicit FixedClock(int day, std::uint64_t firstReading = 1, std::uint64_t step = 1)
        : day_(day), next_(firstReading), step_(step)
    {
    }

    int DayOfMonth() const override { return day_; }
    std::uint64_t Reading() const override
    {
        const std::uint64_t reading = next_;
        next_ += step_;
        return reading;
    }

private:
    int day_;
    mutable std::uint64_t next_;
    std::uint64_t step_;
};

}  // namespace tessarin::testing
