// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ScoredGame.h"
#include "Tally.h"

#include <map>
#include <string>

namespace tessarin {

// The record of play: a tally per level of the computer players and one over all levels. The
// total's runs go across levels, so they are kept, not summed.
struct Statistics {
    std::map<std::string, Tally> Levels;
    Tally Total;

    void Add(const ScoredGame& game);
    // Every tally consistent, and the total's counts the sums of the levels'.
    bool Consistent() const;

    friend bool operator==(const Statistics&, const Statistics&) = default;
};

}  // namespace tessarin
