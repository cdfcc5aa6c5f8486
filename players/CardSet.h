// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Card.h"
#include "GameState.h"

#include <array>
#include <bit>
#include <cstdint>

namespace tessarin {

// Cards of the set as bits, bit i the card of set index i: the players search thousands of
// positions a move, so a hand is one word.
using CardSet = std::uint32_t;

inline constexpr CardSet WholeSet = (CardSet{1} << CardsInSet) - 1;

constexpr int SetIndexOf(Card card)
{
    const Card c = card.SmallerFirst();
    return c.Left * 7 - c.Left * (c.Left - 1) / 2 + (c.Right - c.Left);
}

constexpr CardSet SetOf(Card card)
{
    return CardSet{1} << SetIndexOf(card);
}

// The cards that show the value on either half.
inline constexpr std::array<CardSet, 7> WithValue = [] {
    std::array<CardSet, 7> sets{};
    for (int index = 0; index < CardsInSet; ++index) {
        const Card card = Card::OfSetIndex(index);
        sets.at(card.Left) |= CardSet{1} << index;
        sets.at(card.Right) |= CardSet{1} << index;
    }
    return sets;
}();

// The cards that show any of the values, bit v for value v.
constexpr CardSet WithValues(unsigned values)
{
    CardSet cards = 0;
    for (int value = 0; value < 7; ++value)
        if (values & (1U << value))
            cards |= WithValue.at(value);
    return cards;
}

// The cards a chain with these tails takes; none before the first card.
constexpr CardSet Fitting(std::uint8_t leftTail, std::uint8_t rightTail)
{
    return leftTail == EmptyChain ? WholeSet : WithValue.at(leftTail) | WithValue.at(rightTail);
}

inline constexpr std::array<Card, CardsInSet> CardAt = [] {
    std::array<Card, CardsInSet> cards{};
    for (int index = 0; index < CardsInSet; ++index)
        cards.at(index) = Card::OfSetIndex(index);
    return cards;
}();

constexpr int Pips(CardSet cards)
{
    int total = 0;
    for (; cards != 0; cards &= cards - 1) {
        const Card card = CardAt[std::countr_zero(cards)];
        total += card.Left + card.Right;
    }
    return total;
}

// What a hand left at the end of a game scores: the 0-0 alone counts 25.
constexpr int Points(CardSet hand)
{
    return hand == SetOf({0, 0}) ? 25 : Pips(hand);
}

}  // namespace tessarin
