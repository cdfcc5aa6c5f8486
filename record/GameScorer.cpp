// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameScorer.h"

#include <algorithm>
#include <utility>

namespace tessarin {
namespace {

// The human's own win is tested first. Any other player's win is a loss, and a game with no winner
// at all counts as blocked.
ScoredGame::Outcome OutcomeOf(const GameResults& results)
{
    if (results.at(IndexOf(Player::Human)).IsWin())
        return ScoredGame::Outcome::Won;
    if (std::any_of(results.begin(), results.end(), [](Result result) { return result.IsWin(); }))
        return ScoredGame::Outcome::Lost;
    return ScoredGame::Outcome::Blocked;
}

}  // namespace

GameScorer::GameScorer(Sink sink) : sink_(std::move(sink)) {}

void GameScorer::SetLevel(std::string level)
{
    level_ = std::move(level);
}

void GameScorer::Heard(const GameEvent& event)
{
    const auto* recorded = std::get_if<GameRecorded>(&event);
    if (recorded == nullptr)
        return;
    // Game 1 opens a new match and drops the points of any match left unfinished.
    if (recorded->game == 1) {
        matchPoints_ = {};
        gamesHeard_ = 0;
    }
    // Points are added only when games arrive in order with none skipped or repeated. A game out
    // of order still reaches the sink, but it adds nothing and keeps gamesHeard_ short of
    // GamesPerMatch.
    if (recorded->game == gamesHeard_ + 1) {
        ++gamesHeard_;
        for (const Player player : Players)
            matchPoints_.at(IndexOf(player)) += recorded->results.at(IndexOf(player)).Points;
    }
    // matchWon stays unset unless this game closes a match that was heard whole.
    ScoredGame game{level_, OutcomeOf(recorded->results), recorded->results.at(IndexOf(Player::Human)).Points, {}};
    if (recorded->game == GamesPerMatch && gamesHeard_ == GamesPerMatch) {
        // For example, human 40 against computers 52, 61 and 47 gives true, while any computer on
        // 40 or fewer makes it false.
        const std::uint64_t human = matchPoints_.at(IndexOf(Player::Human));
        // A match shared at the fewest points is not won.
        game.matchWon = std::all_of(Computers.begin(), Computers.end(),
                                    [&](Player computer) { return matchPoints_.at(IndexOf(computer)) > human; });
    }
    sink_(game);
}

}  // namespace tessarin
