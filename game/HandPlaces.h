// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CardEntry.h"
#include "Player.h"

namespace tessarin {

struct CardPlace {
    float X;
    float Y;
    Orientation Lie;
};

// Where a dealt card lies on a field of the given size: the hands along the bottom, right, top and
// left edges in the order of play, seven cards 45 pixels apart centred on their edge, slots left to
// right and top to bottom.
CardPlace PlaceInHand(Player player, int slot, double width, double height);

}  // namespace tessarin
