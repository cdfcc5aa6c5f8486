// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzPlan.h"

#include <cstdlib>

namespace tessarin::testing {
namespace {

// An unset or empty variable gives the fallback. Any other text is read as a base-10 number by
// strtoll, so text without leading digits reads as 0.
long long FromVariable(const char* name, long long fallback)
{
    const char* text = std::getenv(name);
    if (text == nullptr || *text == '\0')
        return fallback;
    return std::strtoll(text, nullptr, 10);
}

}  // namespace

FuzzPlan FuzzPlan::FromEnvironment(long long defaultEvents, long long defaultLength)
{
    FuzzPlan plan;
    plan.eventsPerSequence = FromVariable("TESSARIN_FUZZ_LENGTH", defaultLength);
    // A length below 1 is raised to 1, which also keeps the division further down from dividing by
    // zero.
    if (plan.eventsPerSequence < 1)
        plan.eventsPerSequence = 1;
    // The fallback of -1 means no seed was given, and any negative value is treated the same way.
    const long long seed = FromVariable("TESSARIN_FUZZ_SEED", -1);
    if (seed >= 0) {
        plan.firstSeed = static_cast<std::uint64_t>(seed);
        plan.sequences = 1;
        // In a replay, exactly one sequence runs, of eventsPerSequence events, starting at the
        // given seed.
        plan.totalEvents = plan.eventsPerSequence;
        plan.replaying = true;
        return plan;
    }
    const long long events = FromVariable("TESSARIN_FUZZ_EVENTS", defaultEvents);
    // Rounds up: 1000 events with a length of 300 give (1000 + 299) / 300 = 4 sequences; 0 events
    // give 0 sequences.
    plan.sequences = (events + plan.eventsPerSequence - 1) / plan.eventsPerSequence;
    plan.totalEvents = events;
    return plan;
}

std::string FuzzPlan::ReplayHint(std::uint64_t seed) const
{
    // Gives both variables, because a sequence replays the same way only at the same length.
    return "replay with TESSARIN_FUZZ_SEED=" + std::to_string(seed) +
           " TESSARIN_FUZZ_LENGTH=" + std::to_string(eventsPerSequence);
}

}  // namespace tessarin::testing
