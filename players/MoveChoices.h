// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "CardSet.h"
#include "TablePlayer.h"

#include <cstdint>
#include <vector>

namespace tessarin {

// Every move the hand allows at these tails, a card that fits both tails crosswise once for
// each end; any card leads an empty chain, at the left end. Cards in the order of the set.
std::vector<Move> MoveChoices(CardSet hand, std::uint8_t leftTail, std::uint8_t rightTail);

}  // namespace tessarin
