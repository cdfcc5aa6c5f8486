// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DealSampler.h"

#include <bit>

namespace tessarin {
namespace {

// This is how many deals that heed the passes are tried before the passes are dropped.
constexpr int Tries = 16;

// Cards with the fewest possible holders go first, each to a player drawn in proportion to the
// room left in their hand: without passes that is a uniform deal.
std::optional<std::array<CardSet, PlayerCount>> TryDraw(const SeatKnowledge& known, Rng& rng, bool heedPasses)
{
    // The seat's own hand is fixed; only the other hands are drawn.
    std::array<CardSet, PlayerCount> deal{};
    std::array<CardSet, PlayerCount> possible{};
    std::array<int, PlayerCount> room{};
    for (const Player player : Players) {
        const std::size_t p = IndexOf(player);
        if (player == known.Seat()) {
            deal.at(p) = known.Mine();
            continue;
        }
        possible.at(p) = heedPasses ? known.Possible(player) : known.Unseen();
        room.at(p) = known.CardsLeft(player);
        // If a player may hold fewer cards than it has left, this try cannot succeed.
        if (std::popcount(possible.at(p)) < room.at(p))
            return std::nullopt;
    }
    // byHolders[h] collects the unseen cards that h players may hold, for h from 0 to PlayerCount.
    // Drawing them in that order places the scarcest cards while their few holders still have
    // room.
    std::array<CardSet, PlayerCount + 1> byHolders{};
    for (CardSet cards = known.Unseen(); cards != 0; cards &= cards - 1) {
        // Subtracting from zero leaves only the lowest set bit: one card.
        const CardSet card = cards & -cards;
        int holders = 0;
        for (const CardSet allowed : possible)
            holders += (allowed & card) != 0;
        byHolders.at(static_cast<std::size_t>(holders)) |= card;
    }
    for (CardSet cards : byHolders) {
        for (; cards != 0; cards &= cards - 1) {
            const CardSet card = cards & -cards;
            int total = 0;
            for (std::size_t p = 0; p < PlayerCount; ++p)
                total += (possible.at(p) & card) != 0 ? room.at(p) : 0;
            // No player who may hold this card has room left, so the try ends here. This always
            // happens for a card nobody may hold.
            if (total == 0)
                return std::nullopt;
            // This is a weighted pick by room. With rooms 3 and 5 the total is 8: draws 0..2 go to
            // the first player and 3..7 to the second.
            int drawn = rng.Below(total);
            std::size_t p = 0;
            for (;; ++p) {
                const int weight = (possible.at(p) & card) != 0 ? room.at(p) : 0;
                if (drawn < weight)
                    break;
                drawn -= weight;
            }
            deal.at(p) |= card;
            --room.at(p);
        }
    }
    return deal;
}

}  // namespace

std::optional<std::array<CardSet, PlayerCount>> DrawDeal(const SeatKnowledge& known, Rng& rng)
{
    for (int attempt = 0; attempt < Tries; ++attempt) {
        if (const auto deal = TryDraw(known, rng, true))
            return *deal;
    }
    // The last try lets any other player hold any unseen card.
    return TryDraw(known, rng, false);
}

}  // namespace tessarin
