// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TablePlayer.h"

#include <deque>
#include <optional>
#include <vector>

namespace tessarin::testing {

// A seat's player that makes the moves it is given, in order, then passes; it keeps what it was
// shown.
class ScriptedPlayer final : public TablePlayer {
public:
    ScriptedPlayer() = default;
    explicit ScriptedPlayer(std::deque<std::optional<Move>> script) : moves(std::move(script)) {}

    std::optional<Move> ChooseMove(const SeatView& view, Dice&) override
    {
        seen.push_back(view);
        if (moves.empty())
            return std::nullopt;
        const std::optional<Move> move = moves.front();
        moves.pop_front();
        return move;
    }

    std::deque<std::optional<Move>> moves;
    std::vector<SeatView> seen;
};

}  // namespace tessarin::testing
