// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArenaTally.h"

#include <algorithm>
#include <cmath>

namespace tessarin {
namespace {

// The normal approximation: thousands of games.
constexpr double Z95 = 1.96;

// Share of games with the normal-approximation interval: 250 of 1000 gives 0.25 ±
// 1.96·√(0.25·0.75/1000) ≈ 0.25 ± 0.027. With no games it yields 0 ± 0 instead of dividing by
// zero.
Estimate Share(long long count, long long games)
{
    const double p = games > 0 ? static_cast<double>(count) / static_cast<double>(games) : 0;
    return {p, games > 0 ? Z95 * std::sqrt(p * (1 - p) / static_cast<double>(games)) : 0};
}

}  // namespace

// Counts one game per call. A game is blocked when no seat's result is a win. Points and their
// squares are summed per seat so that Points() can derive a mean and a variance.
void ArenaTally::Add(const GameResults& results)
{
    ++games_;
    bool anyWin = false;
    for (const Player player : Players) {
        const Result result = results.at(IndexOf(player));
        anyWin = anyWin || result.IsWin();
        won_.at(IndexOf(player)) += result.IsWin() ? 1 : 0;
        points_.at(IndexOf(player)) += result.Points;
        // Squared in double, as the sum of squares that Points() divides by the game count.
        squares_.at(IndexOf(player)) += static_cast<double>(result.Points) * result.Points;
    }
    blocked_ += anyWin ? 0 : 1;
}

Estimate ArenaTally::Won(Player seat) const
{
    return Share(won_.at(IndexOf(seat)), games_);
}

Estimate ArenaTally::Blocked() const
{
    return Share(blocked_, games_);
}

// The mean points a game, with an interval from the variance Σx²/n − mean². The max with 0 absorbs
// a slightly negative rounding result that sqrt would turn into NaN. With zero games it returns 0
// ± 0.
Estimate ArenaTally::Points(Player seat) const
{
    if (games_ == 0)
        return {};
    const double n = static_cast<double>(games_);
    const double mean = points_.at(IndexOf(seat)) / n;
    const double variance = std::max(0.0, squares_.at(IndexOf(seat)) / n - mean * mean);
    return {mean, Z95 * std::sqrt(variance / n)};
}

}  // namespace tessarin
