// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

namespace tessarin {

// In the order of play; their hands lie bottom, right, top and left.
enum class Player { Human = 1, Computer1, Computer2, Computer3 };

inline constexpr std::array<Player, 4> Players{Player::Human, Player::Computer1, Player::Computer2,
                                                         Player::Computer3};
inline constexpr std::array<Player, 3> Computers{Player::Computer1, Player::Computer2, Player::Computer3};

// 1..4, as the score table counts rows.
constexpr int Seat(Player player)
{
    return static_cast<int>(player);
}

constexpr Player PlayerAt(int seat)
{
    return static_cast<Player>(seat);
}

// 1..3 for the computers: the number in their names.
constexpr int ComputerNumber(Player player)
{
    return Seat(player) - 1;
}

constexpr Player NextPlayer(Player player)
{
    return player == Player::Computer3 ? Player::Human : PlayerAt(Seat(player) + 1);
}

// The two ends of the chain.
enum class End { Left = 1, Right = 2 };

}  // namespace tessarin
