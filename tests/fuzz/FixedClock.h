// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clock.h"

namespace tessarin::testing {

// A clock that always reads the same day; its readings count up so re-seeding stirs.
class FixedClock final : public Clock {
public:
    explicit FixedClock(int day) : day_(day) {}
    int DayOfMonth() const override { return day_; }
    std::uint64_t Reading() const override { return ++reading_; }

private:
    int day_;
    mutable std::uint64_t reading_ = 0;
};

}  // namespace tessarin::testing
