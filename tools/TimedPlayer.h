// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TablePlayer.h"

#include <memory>
#include <vector>

namespace tessarin {

// A seat's player whose every choice is timed, in milliseconds of processor time, into a list it shares with the
// other seats of its level.
class TimedPlayer final : public TablePlayer {
public:
    TimedPlayer(std::unique_ptr<TablePlayer> player, std::vector<double>& times)
        : player_(std::move(player)), times_(times)
    {
    }

    std::optional<Move> ChooseMove(const SeatView& view, Dice& dice) override;

private:
    std::unique_ptr<TablePlayer> player_;
    std::vector<double>& times_;
};

}  // namespace tessarin
