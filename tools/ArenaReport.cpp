// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArenaReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

namespace tessarin {
namespace {

// Figures over one level's think times, in milliseconds.
struct TimeSummary {
    double median = 0;
    double p99 = 0;
    double max = 0;
};

// The nearest rank.
double Percentile(const std::vector<double>& sorted, double share)
{
    // The rank counts from 1: share 0.99 of 250 times gives ceil(247.5) = 248, the value at index
    // 247. Share 0.5 of 3 times gives rank 2, the middle one. The clamp keeps the rank within
    // 1..n, and callers never pass an empty list.
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(sorted.size())));
    return sorted.at(std::clamp<std::size_t>(rank, 1, sorted.size()) - 1);
}

// Sorts the caller's list in place, which is why it takes a non-const reference; back() is then
// the maximum.
TimeSummary Summary(std::vector<double>& times)
{
    std::sort(times.begin(), times.end());
    return {Percentile(times, 0.5), Percentile(times, 0.99), times.back()};
}

// Formats up to three doubles through a printf format. Output longer than 95 characters is cut
// short by snprintf, and an argument the format does not use is ignored.
std::string Format(const char* format, double a, double b, double c = 0)
{
    char text[96];
    std::snprintf(text, sizeof text, format, a, b, c);
    return text;
}

// Writes a header, one row per seat in the order of Players, then one think-time row per level
// that has times. Names are padded to ten characters so the figures line up under the headings.
void PrintText(std::ostream& out, const ArenaOptions& options, const ArenaTally& tally, ThinkTimes& times)
{
    out << "tessarin-arena: " << tally.Games() << " games, seed " << options.seed << ", game g led by seat g mod 4\n";
    out << "seat  level     won %           blocked %       points a game\n";
    // The blocked share concerns the whole game, so the same figure is repeated on every seat's
    // row.
    const Estimate blocked = tally.Blocked();
    for (const Player seat : Players) {
        const std::string level(NameOf(options.seats.at(IndexOf(seat))));
        const Estimate won = tally.Won(seat);
        const Estimate points = tally.Points(seat);
        // Seats are numbered from 1 and shares are shown as percentages: a won share of 0.253 ±
        // 0.027 prints as "25.3 ± 2.7".
        out << IndexOf(seat) + 1 << "     " << level << std::string(10 - level.size(), ' ')
            << Format("%5.1f ± %-5.1f   ", 100 * won.value, 100 * won.interval)
            << Format("%5.1f ± %-5.1f   ", 100 * blocked.value, 100 * blocked.interval)
            << Format("%5.2f ± %.2f\n", points.value, points.interval);
    }
    out << "think time a move, ms: level     median   p99      max\n";
    for (const ComputerLevel level : ComputerLevels) {
        // Lists are indexed by the level's enum value. A level that no seat played has no times
        // and no row.
        std::vector<double>& list = times.at(static_cast<std::size_t>(level));
        if (list.empty())
            continue;
        const TimeSummary summary = Summary(list);
        const std::string name(NameOf(level));
        out << "                       " << name << std::string(10 - name.size(), ' ')
            << Format("%-8.3f %-8.3f %.3f\n", summary.median, summary.p99, summary.max);
    }
}

// Builds one JSON object by hand. The seat array leaves the comma off only before Player::Human's
// entry, while the think-time object tracks its first entry with `first`. %.6g keeps six
// significant digits.
void PrintJson(std::ostream& out, const ArenaOptions& options, const ArenaTally& tally, ThinkTimes& times)
{
    const auto estimate = [](Estimate e) { return Format("{\"value\": %.6g, \"interval95\": %.6g}", e.value, e.interval); };
    out << "{\"games\": " << tally.Games() << ", \"seed\": " << options.seed << ", \"seats\": [";
    for (const Player seat : Players) {
        out << (seat == Player::Human ? "" : ", ") << "{\"seat\": " << IndexOf(seat) + 1 << ", \"level\": \""
            << NameOf(options.seats.at(IndexOf(seat))) << "\", \"won\": " << estimate(tally.Won(seat))
            << ", \"blocked\": " << estimate(tally.Blocked()) << ", \"points\": " << estimate(tally.Points(seat))
            << "}";
    }
    out << "], \"thinkTimeMs\": {";
    bool first = true;
    for (const ComputerLevel level : ComputerLevels) {
        std::vector<double>& list = times.at(static_cast<std::size_t>(level));
        if (list.empty())
            continue;
        const TimeSummary summary = Summary(list);
        out << (first ? "" : ", ") << '"' << NameOf(level) << "\": "
            << Format("{\"median\": %.6g, \"p99\": %.6g, \"max\": %.6g}", summary.median, summary.p99, summary.max);
        first = false;
    }
    out << "}}\n";
}

}  // namespace

// Takes the times by value, so the sorting done by Summary touches this copy and not the caller's
// lists.
void PrintReport(std::ostream& out, const ArenaOptions& options, const ArenaTally& tally, ThinkTimes times)
{
    if (options.json)
        PrintJson(out, options, tally, times);
    else
        PrintText(out, options, tally, times);
}

}  // namespace tessarin
