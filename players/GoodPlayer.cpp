// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GoodPlayer.h"

#include "MoveChoices.h"
#include "SimTable.h"

#include <bit>

namespace tessarin {
namespace {

// Weights tuned in the arena against the built-in rule.
constexpr int PipWeight = 1;
constexpr int DoubleBonus = 8;
// Left alone at the end, the 0-0 counts 25.
constexpr int BlankDoubleBonus = 16;
constexpr int FollowBonus = 8;
constexpr int OpenForOthersWeight = 1;
constexpr int OnlyMineBonus = 6;
constexpr int BlockedPipWeight = 3;
constexpr int NextLacksBonus = 6;
constexpr int OtherLacksBonus = 3;

int Score(const SeatKnowledge& known, Move move)
{
    const Player seat = known.Seat();
    const SimTable table({known.Mine(), 0, 0, 0}, known.LeftTail(), known.RightTail(), 0, 0);
    const auto [left, right] = table.TailsAfter(SetIndexOf(move.card), move.end);
    const CardSet rest = known.Mine() & ~SetOf(move.card);
    if (rest == 0)
        return 1000;
    const CardSet open = WithValue.at(left) | WithValue.at(right);
    int score = PipWeight * (move.card.Left + move.card.Right);
    if (move.card.Left == move.card.Right)
        score += move.card.Left == 0 ? BlankDoubleBonus : DoubleBonus;
    // A card to follow with.
    if ((rest & open) != 0)
        score += FollowBonus;
    score -= OpenForOthersWeight * std::popcount(known.Unseen() & open);
    // Nobody can lay a card any more: the game is blocked with these pips in hand.
    if (((known.Unseen() | rest) & open) == 0)
        return score - BlockedPipWeight * Points(rest);
    // Nobody else can answer a tail whose value only this hand still holds.
    if ((known.Unseen() & open) == 0 && (rest & open) != 0)
        score += OnlyMineBonus;
    const unsigned tails = 1U << left | 1U << right;
    for (Player other = NextPlayer(seat); other != seat; other = NextPlayer(other)) {
        if ((known.Lacks(other) & tails) == tails)
            score += other == NextPlayer(seat) ? NextLacksBonus : OtherLacksBonus;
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
