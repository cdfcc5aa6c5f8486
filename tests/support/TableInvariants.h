// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ChainTracker.h"

#include <string>
#include <vector>

namespace tessarin {
class GameTable;
struct Module1;
}  // namespace tessarin

namespace tessarin::testing {

// The rules that hold between any two events, checked from the table's state, its board's list
// and the score module, on the main window's 869 x 501 field. Keeps what it needs of the
// history: the chain and the last game number.
class TableInvariants {
public:
    // Call once after start-up and after every event; returns the faults found.
    std::vector<std::string> Check(const GameTable& table, const Module1& module);

    // Everything an ignored event must leave unchanged, as text.
    static std::string Fingerprint(const GameTable& table, const Module1& module);

    // What the latest checked event did: the end its card joined (1 left, 2 right, 3 either,
    // 0 none) and whether it finished a game by a block.
    int JoinedEnd() const { return joinedEnd_; }
    bool Blocked() const { return blocked_; }

    // Whether the player still holds a card that fits one of the tails.
    static bool HoldsFittingCard(const GameTable& table, int player);

    long long GamesWon() const { return gamesWon_; }
    long long GamesBlocked() const { return gamesBlocked_; }

private:
    void CheckCards(const GameTable& table, std::vector<std::string>& faults);
    void CheckChain(const GameTable& table, std::vector<std::string>& faults);
    void CheckRecord(const GameTable& table, const Module1& module, std::vector<std::string>& faults);

    ChainTracker chain_;
    int lastGameNo_ = -1;
    bool lastGameOn_ = false;
    // Who leads the next game, once a game has been recorded.
    int leader_ = 0;
    int joinedEnd_ = 0;
    bool blocked_ = false;
    long long gamesWon_ = 0;
    long long gamesBlocked_ = 0;
};

}  // namespace tessarin::testing
