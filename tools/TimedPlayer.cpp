// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TimedPlayer.h"

#include <time.h>

namespace tessarin {
namespace {

// The thread's own processor time: other loads on the machine do not count against a player.
double ThreadMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

}  // namespace

std::optional<Move> TimedPlayer::ChooseMove(const SeatView& view, Dice& dice)
{
    const double start = ThreadMilliseconds();
    const std::optional<Move> move = player_->ChooseMove(view, dice);
    times_.push_back(ThreadMilliseconds() - start);
    return move;
}

}  // namespace tessarin
