// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ComputerLevel.h"
#include "GameEvents.h"

#include <array>
#include <functional>
#include <memory>

namespace tessarin {

class GameModel;

// The three computers' seats, all at one level. A level chosen during a game is seated at the
// next deal, so that a game is played at one level from its first move to its last.
class ComputerSeats final : private GameListener {
public:
    ComputerSeats(GameModel& model, ComputerLevel level);
    ~ComputerSeats() override;
    ComputerSeats(const ComputerSeats&) = delete;
    ComputerSeats& operator=(const ComputerSeats&) = delete;

    void Choose(ComputerLevel level) { chosen_ = level; }
    ComputerLevel Chosen() const { return chosen_; }
    // Told the level each time the seats are filled, now and at every deal, so that whoever
    // keeps a game's level hears it before the game is scored.
    void OnSeated(std::function<void(ComputerLevel)> seated);

private:
    void Heard(const GameEvent& event) override;
    void Seat();

    GameModel& model_;
    ComputerLevel chosen_;
    ComputerLevel seatedLevel_ = ComputerLevel::Standard;
    std::array<std::unique_ptr<TablePlayer>, 3> players_;
    std::function<void(ComputerLevel)> seated_;
};

}  // namespace tessarin
