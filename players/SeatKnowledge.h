// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardSet.h"
#include "SeatView.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tessarin {

// What a seat can tell from its view: its own cards, the cards nobody has shown, and the values
// each other player has shown it lacks (a player who passed held neither tail open then).
class SeatKnowledge {
public:
    explicit SeatKnowledge(const SeatView& view);

    Player Seat() const { return seat_; }
    CardSet Mine() const { return mine_; }
    // In the other players' hands.
    CardSet Unseen() const { return unseen_; }
    // Bit v: the player cannot hold the value v.
    unsigned Lacks(Player player) const { return lacks_.at(IndexOf(player)); }
    // The unseen cards the player may still hold.
    CardSet Possible(Player player) const { return unseen_ & ~WithValues(Lacks(player)); }
    int CardsLeft(Player player) const { return cardsLeft_.at(IndexOf(player)); }
    // Passes since the last card was laid: the fourth blocks the game.
    int PassesInARow() const { return passesInARow_; }
    std::uint8_t LeftTail() const { return leftTail_; }
    std::uint8_t RightTail() const { return rightTail_; }
    // How likely the others' plays were had they held these hands, each choosing at random among
    // the cards that fitted: a deal in which a player laid its only fitting card counts more than
    // one in which it had several to choose from.
    double Likelihood(const std::array<CardSet, PlayerCount>& hands) const;

private:
    struct Play {
        std::size_t player;
        CardSet card;
        CardSet fitting;
    };

    std::vector<Play> plays_;
    Player seat_;
    CardSet mine_ = 0;
    CardSet unseen_ = WholeSet;
    std::array<unsigned, PlayerCount> lacks_{};
    std::array<int, PlayerCount> cardsLeft_{};
    int passesInARow_ = 0;
    std::uint8_t leftTail_;
    std::uint8_t rightTail_;
};

}  // namespace tessarin
