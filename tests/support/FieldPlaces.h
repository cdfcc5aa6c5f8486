// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace tessarin::testing {

// Where cards lie on the main window's 869 x 501 field, worked out by hand from the rules of
// the deal and of the chain. The suites compare the program with these numbers, never with a
// formula of their own.
inline constexpr float FieldWidth = 869;
inline constexpr float FieldHeight = 501;

inline constexpr int Lying = 1;     // 100 wide, 40 high
inline constexpr int Standing = 2;  // 40 wide, 100 high

// A card's top-left corner and orientation.
struct CardPlace {
    float x;
    float y;
    int orientation;
};

// The seven slots of each hand, slot 1 first: the human along the bottom, Computer1 on the
// right, Computer2 along the top, Computer3 on the left; 45 pixels apart around the middle.
inline constexpr std::array<std::array<CardPlace, 7>, 4> HandPlaces{{
    {{{277, 391, Standing}, {322, 391, Standing}, {367, 391, Standing}, {412, 391, Standing},
      {457, 391, Standing}, {502, 391, Standing}, {547, 391, Standing}}},
    {{{759, 93, Lying}, {759, 138, Lying}, {759, 183, Lying}, {759, 228, Lying}, {759, 273, Lying},
      {759, 318, Lying}, {759, 363, Lying}}},
    {{{277, 10, Standing}, {322, 10, Standing}, {367, 10, Standing}, {412, 10, Standing},
      {457, 10, Standing}, {502, 10, Standing}, {547, 10, Standing}}},
    {{{10, 93, Lying}, {10, 138, Lying}, {10, 183, Lying}, {10, 228, Lying}, {10, 273, Lying},
      {10, 318, Lying}, {10, 363, Lying}}},
}};

// The first card of a game lies centred; its left half holds the left tail, its right half
// the right tail.
inline constexpr CardPlace FirstChainPlace{384.5F, 230.5F, Lying};

// A chain card and the half that shows its end's open value while it is the end card: the left
// (lying) or upper (standing) half when `openFirst`, else the other.
struct ChainPlace {
    float x;
    float y;
    int orientation;
    bool openFirst;
};

// The cards added at the left end, the 1st to the 27th (the whole set in one chain): runs of
// lying cards 75 pixels apart, each card 10 pixels lower or higher than the one before in turn
// (lower first), and a standing card 75 pixels up where the end card lies at x < 220 or
// x > 869 - 250 = 619. The open value lies away from the previous card: on the left in a
// leftward run, on the right in a rightward run, on top of a standing card.
inline constexpr std::array<ChainPlace, 27> LeftEndPlaces{{
    // leftward from the centre
    {309.5F, 240.5F, Lying, true},
    {234.5F, 230.5F, Lying, true},
    {159.5F, 240.5F, Lying, true},
    // 159.5 < 220: standing, 75 up and 10 left
    {149.5F, 165.5F, Standing, true},
    // rightward from 25 right of the standing card
    {174.5F, 175.5F, Lying, false},
    {249.5F, 165.5F, Lying, false},
    {324.5F, 175.5F, Lying, false},
    {399.5F, 165.5F, Lying, false},
    {474.5F, 175.5F, Lying, false},
    {549.5F, 165.5F, Lying, false},
    {624.5F, 175.5F, Lying, false},
    // 624.5 > 619: standing, 75 up and 70 right
    {694.5F, 100.5F, Standing, true},
    // leftward from 75 left of the standing card
    {619.5F, 110.5F, Lying, true},
    {544.5F, 100.5F, Lying, true},
    {469.5F, 110.5F, Lying, true},
    {394.5F, 100.5F, Lying, true},
    {319.5F, 110.5F, Lying, true},
    {244.5F, 100.5F, Lying, true},
    {169.5F, 110.5F, Lying, true},
    // 169.5 < 220: standing, 75 up and 10 left
    {159.5F, 35.5F, Standing, true},
    // rightward, over the top hand
    {184.5F, 45.5F, Lying, false},
    {259.5F, 35.5F, Lying, false},
    {334.5F, 45.5F, Lying, false},
    {409.5F, 35.5F, Lying, false},
    {484.5F, 45.5F, Lying, false},
    {559.5F, 35.5F, Lying, false},
    {634.5F, 45.5F, Lying, false},
}};

// The cards added at the right end, the 1st to the 27th: runs as above but higher first, and a
// standing card 25 pixels down where the end card lies at x < 220 or x > 869 - 220 = 649; the run
// after it starts 75 pixels below the standing card. The open value lies on the right in a
// rightward run, on the left in a leftward run, at the bottom of a standing card.
inline constexpr std::array<ChainPlace, 27> RightEndPlaces{{
    // rightward from the centre
    {459.5F, 220.5F, Lying, false},
    {534.5F, 230.5F, Lying, false},
    {609.5F, 220.5F, Lying, false},
    {684.5F, 230.5F, Lying, false},
    // 684.5 > 649: standing, 25 down and 65 right
    {749.5F, 255.5F, Standing, false},
    // leftward from 75 below and 75 left of the standing card
    {674.5F, 330.5F, Lying, true},
    {599.5F, 320.5F, Lying, true},
    {524.5F, 330.5F, Lying, true},
    {449.5F, 320.5F, Lying, true},
    {374.5F, 330.5F, Lying, true},
    {299.5F, 320.5F, Lying, true},
    {224.5F, 330.5F, Lying, true},
    {149.5F, 320.5F, Lying, true},
    // 149.5 < 220: standing, 25 down and 10 right
    {159.5F, 345.5F, Standing, false},
    // rightward from 75 below and 25 right of the standing card, over the bottom hand
    {184.5F, 420.5F, Lying, false},
    {259.5F, 430.5F, Lying, false},
    {334.5F, 420.5F, Lying, false},
    {409.5F, 430.5F, Lying, false},
    {484.5F, 420.5F, Lying, false},
    {559.5F, 430.5F, Lying, false},
    {634.5F, 420.5F, Lying, false},
    {709.5F, 430.5F, Lying, false},
    // 709.5 > 649: standing, 25 down and 65 right
    {774.5F, 455.5F, Standing, false},
    // leftward, below the field's bottom edge
    {699.5F, 530.5F, Lying, true},
    {624.5F, 520.5F, Lying, true},
    {549.5F, 530.5F, Lying, true},
    {474.5F, 520.5F, Lying, true},
}};

}  // namespace tessarin::testing
