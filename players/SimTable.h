// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardSet.h"
#include "Player.h"

#include <array>
#include <cstdint>
#include <utility>

namespace tessarin {

// The tails after the card goes to the end of a chain with these tails.
std::pair<std::uint8_t, std::uint8_t> TailsAfter(std::uint8_t leftTail, std::uint8_t rightTail, int card, End end);

// One deal seen from above, played on to its end by the rules of the table: a player lays a card
// at an end or passes, the emptied hand wins, the fourth pass in a row blocks the game.
class SimTable {
public:
    SimTable(const std::array<CardSet, PlayerCount>& hands, std::uint8_t leftTail, std::uint8_t rightTail, int turn,
             int passesInARow)
        : hands_(hands), left_(leftTail), right_(rightTail), turn_(turn), passes_(passesInARow)
    {
    }

    int Turn() const { return turn_; }
    bool Over() const { return winner_ >= 0 || passes_ >= PlayerCount; }
    int Winner() const { return winner_; }
    CardSet Hand(int player) const { return hands_.at(static_cast<std::size_t>(player)); }
    std::uint8_t LeftTail() const { return left_; }
    std::uint8_t RightTail() const { return right_; }
    // The cards of the player on turn that fit.
    CardSet Playable() const { return Hand(turn_) & Fitting(left_, right_); }
    // Whether the card goes to either end with a different chain after: a crosswise pair of
    // different tails.
    bool TwoWays(int card) const
    {
        const Card c = CardAt[static_cast<std::size_t>(card)];
        return left_ != EmptyChain && left_ != right_ && (c == Card{left_, right_} || c == Card{right_, left_});
    }
    // Where the card goes when no end is chosen: the left tail unless only the right one fits.
    End EndFor(int card) const
    {
        return left_ == EmptyChain || (WithValue.at(left_) >> card & 1U) ? End::Left : End::Right;
    }
    // The tails after the card goes to the end.
    std::pair<std::uint8_t, std::uint8_t> TailsAfter(int card, End end) const
    {
        return tessarin::TailsAfter(left_, right_, card, end);
    }

    void Lay(int card, End end);
    void Pass()
    {
        ++passes_;
        turn_ = (turn_ + 1) % PlayerCount;
    }
    // The game's score for the player once it is over: 0 for the winner, else the pips held.
    int Points(int player) const { return player == winner_ ? 0 : tessarin::Points(Hand(player)); }

private:
    std::array<CardSet, PlayerCount> hands_;
    std::uint8_t left_;
    std::uint8_t right_;
    int turn_;
    int passes_;
    int winner_ = -1;
};

}  // namespace tessarin
