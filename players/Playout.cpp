// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Playout.h"

#include <bit>
#include <limits>

namespace tessarin {
namespace {

// The score is twice the pips, plus 16 for the 0-0 or 8 for any other double, plus 6 if the hand
// can still follow. For example, 6-6 with a follow scores 24 + 8 + 6 = 38. Unlike PlayValue, this
// sees the other hands as they really are.
int GreedyScore(const SimTable& table, int card, End end)
{
    const Card c = CardAt[static_cast<std::size_t>(card)];
    const auto [left, right] = table.TailsAfter(card, end);
    const CardSet rest = table.Hand(table.Turn()) & ~(CardSet{1} << card);
    CardSet others = 0;
    for (int player = 0; player < PlayerCount; ++player)
        others |= player == table.Turn() ? 0 : table.Hand(player);
    const CardSet open = Fitting(left, right);
    int score = 2 * (c.Left + c.Right);
    if (c.Left == c.Right)
        score += c.Left == 0 ? 16 : 8;
    // A block leaves the pips held.
    if (((rest | others) & open) == 0)
        return score - 3 * Pips(rest);
    if ((rest & open) != 0)
        score += 6;
    return score;
}

// playable must not be empty, or bestCard stays -1. Only a strictly higher score wins, so ties
// keep the lowest card, with EndFor before the right end.
void PlayGreedy(SimTable& table, CardSet playable)
{
    int bestCard = -1;
    End bestEnd = End::Left;
    int bestScore = std::numeric_limits<int>::min();
    for (; playable != 0; playable &= playable - 1) {
        const int card = std::countr_zero(playable);
        const End first = table.EndFor(card);
        for (const End end : {first, End::Right}) {
            const int score = GreedyScore(table, card, end);
            if (score > bestScore) {
                bestScore = score;
                bestCard = card;
                bestEnd = end;
            }
            if (!table.TwoWays(card))
                break;
        }
    }
    table.Lay(bestCard, bestEnd);
}

void PlayRandom(SimTable& table, Rng& rng, CardSet playable)
{
    // Clearing rng.Below(count) of the lowest bits and taking the lowest bit left picks uniformly.
    // For example, with three cards and a draw of 2, the third card is laid.
    for (int skip = rng.Below(std::popcount(playable)); skip > 0; --skip)
        playable &= playable - 1;
    const int card = std::countr_zero(playable);
    // A card that fits both ends always goes right.
    table.Lay(card, table.TwoWays(card) ? End::Right : table.EndFor(card));
}

}  // namespace

void PlayOnce(SimTable& table, Rng& rng, PlayStyle style)
{
    const CardSet playable = table.Playable();
    if (playable == 0)
        table.Pass();
    else if (style == PlayStyle::Greedy)
        PlayGreedy(table, playable);
    else
        PlayRandom(table, rng, playable);
}

// Each turn takes the style of the seat that is on turn.
void PlayOut(SimTable& table, Rng& rng, const std::array<PlayStyle, PlayerCount>& styles)
{
    while (!table.Over())
        PlayOnce(table, rng, styles.at(static_cast<std::size_t>(table.Turn())));
}

}  // namespace tessarin
