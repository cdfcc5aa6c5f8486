// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace tessarin::testing {

// How many random sequences to run and from which seeds. TESSARIN_FUZZ_SEED replays one
// sequence, TESSARIN_FUZZ_EVENTS sets the total number of events, TESSARIN_FUZZ_LENGTH the events
// per sequence.
struct FuzzPlan {
    std::uint64_t firstSeed = 1;
    long long sequences = 1;
    long long eventsPerSequence = 1;
    // Sequences that may end early go on from the next seed until this many events ran.
    long long totalEvents = 1;
    // TESSARIN_FUZZ_SEED was given: that sequence alone.
    bool replaying = false;

    static FuzzPlan FromEnvironment(long long defaultEvents, long long defaultLength);
    // What to set to replay `seed` alone.
    std::string ReplayHint(std::uint64_t seed) const;
};

}  // namespace tessarin::testing
