// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GoodPlayer.h"

#include "MoveChoices.h"
#include "PlayValue.h"

#include <algorithm>

namespace tessarin {

Move GoodPlayer::Best(const SeatKnowledge& known, const std::vector<Move>& moves)
{
    // HandSize is the starting bound. The loop walks round the table from the next player until it
    // is back at the seat.
    int fewestOthers = HandSize;
    for (Player other = NextPlayer(known.Seat()); other != known.Seat(); other = NextPlayer(other))
        fewestOthers = std::min(fewestOthers, known.CardsLeft(other));
    // Unseen stands for the cards the others may hold.
    const PlaySight sight{known.Mine(), known.Unseen(), known.LeftTail(), known.RightTail(), fewestOthers};
    // The first move is scored before the loop, and only a strictly higher value replaces it, so
    // the earliest of equal moves wins. The loop scores the first move again without changing
    // anything.
    Move best = moves.front();
    double bestValue = PlayValue(sight, SetIndexOf(best.card), best.end);
    for (const Move& move : moves) {
        const double value = PlayValue(sight, SetIndexOf(move.card), move.end);
        if (value > bestValue) {
            best = move;
            bestValue = value;
        }
    }
    return best;
}

// The dice are unused, so the same view always gives the same move.
std::optional<Move> GoodPlayer::ChooseMove(const SeatView& view, Dice&)
{
    const SeatKnowledge known(view);
    const std::vector<Move> moves = MoveChoices(known.Mine(), known.LeftTail(), known.RightTail());
    // When no move is allowed the result is nullopt, a pass.
    if (moves.empty())
        return std::nullopt;
    return Best(known, moves);
}

}  // namespace tessarin
