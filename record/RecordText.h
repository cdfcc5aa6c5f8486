// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Statistics.h"

#include <string>
#include <string_view>

namespace tessarin {

// The record as a small text file, one line a tally, strict enough that a damaged or cut file is
// never taken for a record:
//
//   tessarin-record 1
//   total matches 1 matches-won 0 games 12 won 3 lost 7 blocked 2 points 180 best-run 2 current-run 0
//   level standard matches 1 matches-won 0 games 12 won 3 lost 7 blocked 2 points 180 best-run 2 current-run 0
//   end
//
// Lines starting with '#' are comments. The total's counts are the sums of the levels'.
namespace RecordText {

inline constexpr int Version = 1;

struct Parsed {
    enum class Status { Read, Damaged, Newer };
    Status status = Status::Damaged;
    Statistics statistics;
};

std::string Serialise(const Statistics& statistics);
Parsed Parse(std::string_view text);

}  // namespace RecordText
}  // namespace tessarin
