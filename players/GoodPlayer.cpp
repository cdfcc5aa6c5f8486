// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GoodPlayer.h"

#include "MoveChoices.h"
#include "SimTable.h"

#include <bit>

namespace tessarin {
namespace {

int Score(const SeatKnowledge& known, Move move)
{
    const Player seat = known.Seat();
    const SimTable table({known.Mine(), 0, 0, 0}, known.LeftTail(), known.RightTail(), 0, 0);
    const int card = SetIndexOf(move.card);
    const auto [left, right] = table.TailsAfter(card, move.end);
    const CardSet rest = known.Mine() & ~SetOf(move.card);
    if (rest == 0)
        return 1000;
    const CardSet open = WithValue.at(left) | WithValue.at(right);
    int score = 2 * (move.card.Left + move.card.Right);
    if (move.card.Left == move.card.Right)
        score += move.card.Left == 0 ? 16 : 8;
    // Cards to follow with.
    score += 4 * std::min(std::popcount(rest & open), 2);
    // Nobody else can answer a tail whose value only this hand still holds.
    if ((known.Unseen() & open) == 0)
        score += 6;
    for (Player other = NextPlayer(seat); other != seat; other = NextPlayer(other)) {
        const unsigned tails = 1U << left | 1U << right;
        if ((known.Lacks(other) & tails) == tails)
            score += other == NextPlayer(seat) ? 6 : 3;
    }
    return score;
}

}  // namespace

Move GoodPlayer::Best(const SeatKnowledge& known, const std::vector<Move>& moves)
{
    Move best = moves.front();
    int bestScore = Score(known, best);
    for (const Move& move : moves) {
        const int score = Score(known, move);
        if (score > bestScore) {
            best = move;
            bestScore = score;
        }
    }
    return best;
}

std::optional<Move> GoodPlayer::ChooseMove(const SeatView& view, Dice&)
{
    const SeatKnowledge known(view);
    const std::vector<Move> moves = MoveChoices(known.Mine(), known.LeftTail(), known.RightTail());
    if (moves.empty())
        return std::nullopt;
    return Best(known, moves);
}

}  // namespace tessarin
