// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ComputerSeats.h"

#include "GameModel.h"

#include <utility>

namespace tessarin {

// The seats are filled before subscribing, so the chosen level is seated at once instead of
// waiting for the first deal.
ComputerSeats::ComputerSeats(GameModel& model, ComputerLevel level) : model_(model), chosen_(level)
{
    Seat();
    model_.Subscribe(*this);
}

// Unsubscribing first stops a deal from reseating during teardown. Each seat is emptied here,
// before players_ is destroyed after this body.
ComputerSeats::~ComputerSeats()
{
    model_.Unsubscribe(*this);
    for (const Player computer : Computers)
        model_.SeatPlayer(computer, nullptr);
}

// Only a deal reseats, so a level given to Choose mid-game waits until here.
void ComputerSeats::Heard(const GameEvent& event)
{
    if (std::holds_alternative<Dealt>(event))
        Seat();
}

// The callback is called at once with the level seated now, and it replaces any earlier one.
void ComputerSeats::OnSeated(std::function<void(ComputerLevel)> seated)
{
    seated_ = std::move(seated);
    seated_(seatedLevel_);
}

void ComputerSeats::Seat()
{
    for (const Player computer : Computers) {
        // Each computer uses slot IndexOf(computer) - 1; at() throws if that falls outside the
        // three slots.
        std::unique_ptr<TablePlayer>& player = players_.at(IndexOf(computer) - 1);
        // A fresh player is made at every deal, even when the level is unchanged.
        player = MakePlayer(chosen_);
        model_.SeatPlayer(computer, player.get());
    }
    seatedLevel_ = chosen_;
    if (seated_)
        seated_(seatedLevel_);
}

}  // namespace tessarin
