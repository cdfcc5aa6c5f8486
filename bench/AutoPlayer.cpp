// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AutoPlayer.h"

#include <stdexcept>

namespace tessarin::bench {
namespace {

// A game ends within 28 plays and a round of passes; far more ticks mean the game is stuck.
constexpr int TickLimit = 1000;

}  // namespace

AutoPlayer::AutoPlayer(Surface& field, std::uint64_t seed)
    : random_(seed), model_(module_, random_), table_(view_, field, model_, prompter_)
{
}

int AutoPlayer::PlayGame()
{
    if (started_)
        table_.mnNew_Click();
    else
        table_.Startup();
    started_ = true;
    int ticks = 0;
    while (view_.timerEnabled) {
        if (++ticks > TickLimit)
            throw std::logic_error("a game did not end");
        table_.Timer1_Timer();
        if (view_.timerEnabled && table_.State().Turn == Player::Human)
            HumanMove();
    }
    // What the boxes said is the harness's memory, not the game's.
    prompter_.messages.clear();
    prompter_.questions.clear();
    return ticks;
}

void AutoPlayer::HumanMove()
{
    const GameState& state = table_.State();
    for (int slot = 1; slot <= HandSize; ++slot) {
        const HandSlot card = state.Hand(Player::Human, slot);
        if (!card.InHand)
            continue;
        const bool fits = state.LeftTail == EmptyChain || card.Left == state.LeftTail ||
                          card.Right == state.LeftTail || card.Left == state.RightTail ||
                          card.Right == state.RightTail;
        if (fits) {
            table_.cCard_Click(card);
            return;
        }
    }
    table_.cmdPass_Click();
}

}  // namespace tessarin::bench
