// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"

namespace tessarin {

class SystemClock final : public Clock {
public:
    int DayOfMonth() const override;
    std::uint64_t Reading() const override;
};

}  // namespace tessarin
