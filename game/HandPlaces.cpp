// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HandPlaces.h"

namespace tessarin {

CardPlace PlaceInHand(Player player, int slot, double width, double height)
{
    const double along = 45.0 * slot - 202.5;
    // 110 is a card's length and the 10-pixel margin.
    switch (player) {
    case Player::Human:
        return {static_cast<float>(width / 2 + along), static_cast<float>(height - 110), Orientation::Standing};
    case Player::Computer1:
        return {static_cast<float>(width - 110), static_cast<float>(height / 2 + along), Orientation::Lying};
    case Player::Computer2:
        return {static_cast<float>(width / 2 + along), 10.0F, Orientation::Standing};
    case Player::Computer3:
        break;
    }
    return {10.0F, static_cast<float>(height / 2 + along), Orientation::Lying};
}

}  // namespace tessarin
