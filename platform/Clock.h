// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace tessarin {

class Clock {
public:
    virtual ~Clock() = default;
    // Today's day of the month, local time, 1..31.
    virtual int DayOfMonth() const = 0;
    // A fine-grained reading that changes often; used to stir the random generator.
    virtual std::uint64_t Reading() const = 0;
};

}  // namespace tessarin
