// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TableInvariants.h"
#include "TableView.h"
#include "TailAnswers.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace tessarin::testing {

// What both fuzzers keep of one random sequence: the draws from its seed, the trail of its latest
// events, the rules checked between events, the faults found and the counts of the summary.
class FuzzSequence {
public:
    using Trail = std::deque<std::string>;

    // The latest events, one a line.
    std::string TrailText() const;
    long long NestedEvents() const { return nestedEvents_; }
    long long Boxes() const { return boxes_; }
    long long Questions() const { return questions_; }
    const TableInvariants& Invariants() const { return invariants_; }

protected:
    explicit FuzzSequence(std::uint64_t seed) : rng_(seed) {}

    template <typename T> const T& Pick(const std::vector<T>& items)
    {
        return items.at(std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(rng_));
    }
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(rng_); }

    // Keeps the 16 latest events.
    static void Note(Trail& trail, std::string event);
    void Check(const TableView& table, bool timerOn, bool boxOpen);
    // One to three events delivered inside an open box by `event`: they must leave the game as
    // it was.
    void EventsInBox(const TableView& table, const std::function<void(Trail&)>& event);
    // The answer to the tail question sent the card of the latest event to its end.
    void CheckAnswer(const TailAnswer& answer);
    // The human's cards in hand where the field shows them.
    static std::vector<CardOnField> HumanCards(const TableView& table);

    Trail trail_;
    TableInvariants invariants_;
    std::vector<std::string> faults_;
    long long boxes_ = 0;
    long long questions_ = 0;

private:
    std::mt19937_64 rng_;
    long long nestedEvents_ = 0;
};

// The counts of a whole run, for its last line.
struct FuzzTotals {
    long long events = 0;
    long long sequences = 0;

    void Add(const FuzzSequence& sequence);
    std::string Summary(std::uint64_t firstSeed) const;

private:
    long long nested_ = 0;
    long long boxes_ = 0;
    long long questions_ = 0;
    long long won_ = 0;
    long long blocked_ = 0;
};

// The failure of a sequence: where, what, after which events, and how to replay it.
std::string FuzzFailure(std::uint64_t seed, long long event, const std::vector<std::string>& faults,
                        const FuzzSequence& sequence, const std::string& replayHint);

}  // namespace tessarin::testing
