// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameScorer.h"
#include "Statistics.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessarin {
namespace {

using Outcome = ScoredGame::Outcome;

ScoredGame Game(const char* level, Outcome outcome, std::uint8_t points, std::optional<bool> matchWon = {})
{
    return {level, outcome, points, matchWon};
}

// Fields: matches, matches won, games, won, lost, blocked, points, best run, current run.
Tally Counts(std::array<std::uint64_t, 9> v)
{
    return {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8]};
}

TEST(RecordStatistics, TalliesPerLevelAndInTotal)
{
    // A match at the standard level: won, won, lost 12, won, blocked 9, won three times, lost 30
    // closing a lost match; then two expert games, the second blocked at 25 closing a won match.
    Statistics statistics;
    for (const ScoredGame& game :
         {Game("standard", Outcome::Won, 0), Game("standard", Outcome::Won, 0), Game("standard", Outcome::Lost, 12),
          Game("standard", Outcome::Won, 0), Game("standard", Outcome::Blocked, 9), Game("standard", Outcome::Won, 0),
          Game("standard", Outcome::Won, 0), Game("standard", Outcome::Won, 0),
          Game("standard", Outcome::Lost, 30, false), Game("expert", Outcome::Won, 0),
          Game("expert", Outcome::Blocked, 25, true)})
        statistics.Add(game);

    EXPECT_EQ(statistics.Levels.at("standard"), Counts({1, 0, 9, 6, 2, 1, 51, 3, 0}));
    EXPECT_EQ(statistics.Levels.at("expert"), Counts({1, 1, 2, 1, 0, 1, 25, 1, 0}));
    EXPECT_EQ(statistics.Total, Counts({2, 1, 11, 7, 2, 2, 76, 3, 0}));
    EXPECT_DOUBLE_EQ(*statistics.Total.PointsPerGame(), 76.0 / 11.0);
    EXPECT_TRUE(statistics.Consistent());
}

TEST(RecordStatistics, RunsGoAcrossLevelsInTheTotalOnly)
{
    Statistics statistics;
    for (const ScoredGame& game : {Game("standard", Outcome::Won, 0), Game("expert", Outcome::Won, 0),
                                   Game("standard", Outcome::Won, 0), Game("expert", Outcome::Lost, 7)})
        statistics.Add(game);

    EXPECT_EQ(statistics.Levels.at("standard").BestRun, 2u);
    EXPECT_EQ(statistics.Levels.at("standard").CurrentRun, 2u);
    EXPECT_EQ(statistics.Levels.at("expert").BestRun, 1u);
    EXPECT_EQ(statistics.Levels.at("expert").CurrentRun, 0u);
    EXPECT_EQ(statistics.Total.BestRun, 3u);
    EXPECT_EQ(statistics.Total.CurrentRun, 0u);
}

TEST(RecordStatistics, NoPointsPerGameBeforeTheFirstGame)
{
    EXPECT_FALSE(Tally{}.PointsPerGame());
    EXPECT_TRUE(Statistics{}.Consistent());
}

TEST(RecordStatistics, InconsistentCountsAreNoRecord)
{
    const Tally good = Counts({1, 1, 10, 4, 5, 1, 120, 3, 1});
    ASSERT_TRUE(good.Consistent());
    const std::vector<Tally> bad{
        Counts({1, 1, 10, 4, 5, 2, 120, 3, 1}),   // outcomes do not add up to the games
        Counts({1, 2, 10, 4, 5, 1, 120, 3, 1}),   // more matches won than played
        Counts({11, 1, 10, 4, 5, 1, 120, 3, 1}),  // more matches than games
        Counts({1, 1, 10, 4, 5, 1, 120, 3, 4}),   // a current run longer than the best
        Counts({1, 1, 10, 4, 5, 1, 120, 5, 1}),   // a run longer than the games won
        Counts({1, 1, 10, 4, 5, 1, 415, 3, 1}),   // more than 69 points a game not won
    };
    for (const Tally& tally : bad)
        EXPECT_FALSE(tally.Consistent());

    Statistics statistics;
    statistics.Levels["standard"] = good;
    statistics.Total = good;
    EXPECT_TRUE(statistics.Consistent());
    statistics.Total.Points = 119;
    EXPECT_FALSE(statistics.Consistent());
}

GameRecorded Recorded(int game, std::array<std::uint8_t, 4> points)
{
    return {game, {Result{points[0]}, Result{points[1]}, Result{points[2]}, Result{points[3]}}};
}

struct MatchCase {
    const char* name;
    std::vector<GameRecorded> games;
    std::vector<ScoredGame> expected;
};

TEST(RecordStatistics, ScorerTellsEachGameAndTheMatchOnItsLastGame)
{
    // Human totals over the ten games: 0+12+0+0+0+0+0+0+0+5 = 17 against 30, 20, 18 at least.
    std::vector<GameRecorded> won;
    std::vector<ScoredGame> wonExpected;
    for (int game = 1; game <= 10; ++game) {
        const std::uint8_t human = game == 2 ? 12 : game == 10 ? 5 : 0;
        won.push_back(game == 2 ? Recorded(game, {12, 3, 0, 4}) : game == 10 ? Recorded(game, {5, 9, 7, 6})
                                                                            : Recorded(game, {0, 3, 2, 2}));
        const Outcome outcome = game == 2 ? Outcome::Lost : game == 10 ? Outcome::Blocked : Outcome::Won;
        wonExpected.push_back(Game("standard", outcome, human, game == 10 ? std::optional(true) : std::nullopt));
    }
    // The same but game 10 gives the human 30: 12 + 30 = 42 against computer totals of
    // 3+9+3*8 = 36, 0+7+2*8 = 23 and 4+6+2*8 = 26.
    std::vector<GameRecorded> lost = won;
    lost.back() = Recorded(10, {30, 9, 7, 6});
    std::vector<ScoredGame> lostExpected = wonExpected;
    lostExpected.back() = Game("standard", Outcome::Blocked, 30, false);
    // A tie at the fewest: the human's 17 met by Computer2, 2 + 0 + 2 + 6 * 1 + 7 = 17.
    std::vector<GameRecorded> tied = won;
    for (int game = 4; game <= 9; ++game)
        tied.at(static_cast<std::size_t>(game - 1)) = Recorded(game, {0, 3, 1, 2});
    std::vector<ScoredGame> tiedExpected = wonExpected;
    tiedExpected.back().matchWon = false;
    // Heard from game 3 on: the match is not complete, so no match is told.
    std::vector<GameRecorded> partial(won.begin() + 2, won.end());
    std::vector<ScoredGame> partialExpected(wonExpected.begin() + 2, wonExpected.end());
    partialExpected.back().matchWon.reset();

    const std::vector<MatchCase> cases{{"won", won, wonExpected},
                                       {"lost", lost, lostExpected},
                                       {"tied", tied, tiedExpected},
                                       {"partial", partial, partialExpected}};
    for (const MatchCase& match : cases) {
        SCOPED_TRACE(match.name);
        std::vector<ScoredGame> told;
        GameScorer scorer([&](const ScoredGame& game) { told.push_back(game); });
        scorer.Heard(GameDecided{std::nullopt});
        for (const GameRecorded& game : match.games)
            scorer.Heard(game);
        ASSERT_EQ(told.size(), match.expected.size());
        for (std::size_t i = 0; i < told.size(); ++i) {
            EXPECT_EQ(told[i].level, match.expected[i].level) << i;
            EXPECT_EQ(told[i].outcome, match.expected[i].outcome) << i;
            EXPECT_EQ(told[i].points, match.expected[i].points) << i;
            EXPECT_EQ(told[i].matchWon, match.expected[i].matchWon) << i;
        }
    }
}

TEST(RecordStatistics, ScorerTellsTheLevelSetBeforeTheGame)
{
    std::vector<ScoredGame> told;
    GameScorer scorer([&](const ScoredGame& game) { told.push_back(game); });
    scorer.Heard(Recorded(1, {0, 3, 2, 2}));
    scorer.SetLevel("expert");
    scorer.Heard(Recorded(2, {4, 0, 2, 2}));
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[0].level, "standard");
    EXPECT_EQ(told[1].level, "expert");
}

}  // namespace
}  // namespace tessarin
