// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>

namespace tessarin {

// In the order of play; their hands lie bottom, right, top and left.
enum class Player { Human, Computer1, Computer2, Computer3 };

inline constexpr std::array<Player, 4> Players{Player::Human, Player::Computer1, Player::Computer2,
                                               Player::Computer3};
inline constexpr std::array<Player, 3> Computers{Player::Computer1, Player::Computer2, Player::Computer3};
inline constexpr int PlayerCount = static_cast<int>(Players.size());

// The player's place in the order of play, 0..3: the one index of anything kept per player.
constexpr std::size_t IndexOf(Player player)
{
    return static_cast<std::size_t>(player);
}

// The number in a computer's name, "Computer1" to "Computer3".
constexpr int ComputerNumber(Player player)
{
    return static_cast<int>(IndexOf(player));
}

constexpr Player NextPlayer(Player player)
{
    return Players.at((IndexOf(player) + 1) % Players.size());
}

// The two ends of the chain.
enum class End { Left, Right };

}  // namespace tessarin
