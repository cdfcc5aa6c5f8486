// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExpertPlayer.h"

#include "DealSampler.h"
#include "EndSearch.h"
#include "GoodPlayer.h"
#include "MoveChoices.h"
#include "Playout.h"
#include "SeatKnowledge.h"

#include <algorithm>

namespace tessarin {
namespace {

// Playouts a choice, shared out among the moves the hand allows; enough deals for each move in
// any case. The arena holds the think time to it.
constexpr int PlayoutBudget = 12000;
constexpr int LeastDeals = 24;
// With this many cards left in all hands each drawn deal is searched to its end.
constexpr int EndCards = 10;
constexpr int EndDeals = 400;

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
    int cardsLeft = 0;
    for (const Player player : Players)
        cardsLeft += known.CardsLeft(player);
    const int deals =
        cardsLeft <= EndCards ? EndDeals : std::max(LeastDeals, PlayoutBudget / static_cast<int>(moves.size()));
    std::vector<double> totals(moves.size());
    for (int d = 0; d < deals; ++d) {
        const auto deal = DrawDeal(known, rng);
        if (!deal)
            return GoodPlayer::Best(known, moves);
        const double weight = known.Likelihood(*deal);
        for (std::size_t m = 0; m < moves.size(); ++m) {
            SimTable table(*deal, known.LeftTail(), known.RightTail(), seat, known.PassesInARow());
            table.Lay(SetIndexOf(moves.at(m).card), moves.at(m).end);
            if (cardsLeft <= EndCards) {
                totals.at(m) += weight * SearchToEnd(table, seat);
                continue;
            }
            PlayOut(table, rng, styles);
            totals.at(m) -= weight * table.Points(seat);
        }
    }
    return moves.at(static_cast<std::size_t>(std::max_element(totals.begin(), totals.end()) - totals.begin()));
}

}  // namespace tessarin
