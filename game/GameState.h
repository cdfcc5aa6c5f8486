// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>

namespace tessarin {

inline constexpr int HandSize = 7;
inline constexpr std::uint8_t EmptyChain = 255;
inline constexpr std::int32_t Human = 1;
// The ends of the chain, as ChooseTail names them and PlayCard takes them.
inline constexpr std::int32_t LeftEnd = 1;
inline constexpr std::int32_t RightEnd = 2;

struct HandSlot {
    std::uint8_t Left = 0;
    std::uint8_t Right = 0;
    bool InHand = false;
};

// The state of the game in progress. Players and slots count from 1, as the rules do.
struct GameState {
    std::int32_t Turn = 0;
    std::uint8_t LeftTail = EmptyChain;
    std::uint8_t LeftInner = 0;
    std::int32_t LeftOrientation = 0;
    std::int32_t LeftDirection = 0;
    bool LeftStagger = false;
    std::uint8_t RightInner = 0;
    std::uint8_t RightTail = 0;
    std::int32_t RightOrientation = 0;
    std::int32_t RightDirection = 0;
    bool RightStagger = false;
    std::array<std::array<HandSlot, HandSize>, 4> Hands{};
    bool GameOn = false;
    std::array<bool, 4> CanMoveFlags{};

    HandSlot& Hand(int player, int slot) { return Hands.at(player - 1).at(slot - 1); }
    const HandSlot& Hand(int player, int slot) const { return Hands.at(player - 1).at(slot - 1); }
    bool& CanMove(int player) { return CanMoveFlags.at(player - 1); }
    bool CanMove(int player) const { return CanMoveFlags.at(player - 1); }
};

}  // namespace tessarin
