// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Rng.h"
#include "SimTable.h"

#include <array>

namespace tessarin {

// How a seat plays in a search's playouts. Random is the built-in rule as the others see it: a
// card that fits, drawn from a hand in unknown order. Greedy sheds heavy cards and doubles and
// keeps a value to follow.
enum class PlayStyle { Random, Greedy };

// The player on turn moves once in the style: lays a card or passes.
void PlayOnce(SimTable& table, Rng& rng, PlayStyle style);

// Plays the table to its end.
void PlayOut(SimTable& table, Rng& rng, const std::array<PlayStyle, PlayerCount>& styles);

}  // namespace tessarin
