// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardSet.h"
#include "Rng.h"
#include "SeatKnowledge.h"

#include <array>
#include <optional>

namespace tessarin {

// Draws the other hands at random so that they agree with everything the seat has seen: each
// player holds as many cards as it has left and none of a value it has passed on. A player may
// pass holding a card that fits (the human may); when no deal agrees with the passes, they are
// not taken into account. Nothing when the counts of cards do not add up.
std::optional<std::array<CardSet, PlayerCount>> DrawDeal(const SeatKnowledge& known, Rng& rng);

}  // namespace tessarin
