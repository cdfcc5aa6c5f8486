// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ChainTracker.h"
#include "Player.h"

#include <optional>
#include <string>
#include <vector>

namespace tessarin {
class TableView;
}  // namespace tessarin

namespace tessarin::testing {

// The rules that hold between any two events, checked from the table's read-only view (the game,
// the cards on the field, the match), on the main window's 869 x 501 field. Keeps what it needs
// of the history: the chain and the last game number.
class TableInvariants {
public:
    // Call once after start-up and after every event, with whether the window's timer runs and
    // whether a box is still held open; returns the faults found.
    std::vector<std::string> Check(const TableView& table, bool timerOn, bool boxOpen);

    // Everything an ignored event must leave unchanged, as text.
    static std::string Fingerprint(const TableView& table);

    // What the latest checked event did: the end its card joined (1 left, 2 right, 3 either,
    // 0 none) and whether it finished a game by a block.
    int JoinedEnd() const { return joinedEnd_; }
    bool Blocked() const { return blocked_; }

    // Whether the player still holds a card that fits one of the tails.
    static bool HoldsFittingCard(const TableView& table, Player player);

    long long GamesWon() const { return gamesWon_; }
    long long GamesBlocked() const { return gamesBlocked_; }

private:
    void CheckCards(const TableView& table, std::vector<std::string>& faults);
    void CheckChain(const TableView& table, std::vector<std::string>& faults);
    void CheckRecord(const TableView& table, bool timerOn, std::vector<std::string>& faults);

    ChainTracker chain_;
    int lastGameNo_ = -1;
    bool lastGameOn_ = false;
    // Who leads the next game, once a game has been recorded.
    std::optional<Player> leader_;
    int joinedEnd_ = 0;
    bool blocked_ = false;
    long long gamesWon_ = 0;
    long long gamesBlocked_ = 0;
};

}  // namespace tessarin::testing
