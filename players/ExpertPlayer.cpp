// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExpertPlayer.h"

#include "DealSampler.h"
#include "GoodPlayer.h"
#include "MoveChoices.h"
#include "Playout.h"
#include "SeatKnowledge.h"

#include <algorithm>

namespace tessarin {
namespace {

// Playouts a move, spread over the moves; enough deals for each move in any case.
constexpr int PlayoutBudget = 3000;
constexpr int LeastDeals = 24;
// What a win is worth over the points it saves.
constexpr int WinBonus = 10;

int Outcome(const SimTable& table, int seat)
{
    return (table.Winner() == seat ? WinBonus : 0) - table.Points(seat);
}

}  // namespace

std::optional<Move> ExpertPlayer::ChooseMove(const SeatView& view, Dice& dice)
{
    const SeatKnowledge known(view);
    const std::vector<Move> moves = MoveChoices(known.Mine(), known.LeftTail(), known.RightTail());
    if (moves.size() <= 1)
        return moves.empty() ? std::nullopt : std::optional<Move>(moves.front());
    Rng rng(dice);
    const int seat = static_cast<int>(IndexOf(known.Seat()));
    std::array<PlayStyle, PlayerCount> styles{};
    styles.fill(PlayStyle::Random);
    styles.at(static_cast<std::size_t>(seat)) = PlayStyle::Greedy;
    const int deals = std::max(LeastDeals, PlayoutBudget / static_cast<int>(moves.size()));
    std::vector<long> totals(moves.size());
    for (int d = 0; d < deals; ++d) {
        const auto deal = DrawDeal(known, rng);
        if (!deal)
            return GoodPlayer::Best(known, moves);
        for (std::size_t m = 0; m < moves.size(); ++m) {
            SimTable table(*deal, known.LeftTail(), known.RightTail(), seat, known.PassesInARow());
            table.Lay(SetIndexOf(moves.at(m).card), moves.at(m).end);
            PlayOut(table, rng, styles);
            totals.at(m) += Outcome(table, seat);
        }
    }
    return moves.at(static_cast<std::size_t>(std::max_element(totals.begin(), totals.end()) - totals.begin()));
}

}  // namespace tessarin
