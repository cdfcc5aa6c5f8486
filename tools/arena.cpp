// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plays whole games through the model with no window and prints how each seat fared:
//   tessarin-arena --seats expert,standard,standard,standard --games 10000 --seed 1 [--json]
#include "ArenaOptions.h"
#include "ArenaRandom.h"
#include "ArenaReport.h"
#include "ArenaTally.h"
#include "GameModel.h"
#include "Module1.h"
#include "TimedPlayer.h"

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>

namespace {

using namespace tessarin;

// Only GameRecorded events are counted; every other event is ignored.
class ResultListener final : public GameListener {
public:
    explicit ResultListener(ArenaTally& tally) : tally_(tally) {}
    void Heard(const GameEvent& event) override
    {
        if (const auto* recorded = std::get_if<GameRecorded>(&event))
            tally_.Add(recorded->results);
    }

private:
    ArenaTally& tally_;
};

// Each game's deal from the run's seed and the game's number alone.
std::uint64_t GameSeed(std::uint64_t seed, long long game)
{
    // The second constant is odd, so multiplying by it is one-to-one modulo 2^64. Within one run,
    // different game numbers therefore always get different seeds.
    return seed * 0x100000001B3ULL ^ static_cast<std::uint64_t>(game) * 0xD1B54A32D192ED03ULL;
}

}  // namespace

int main(int argc, char* argv[])
{
    const auto parsed = ArenaOptions::Parse(argc, argv);
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "tessarin-arena: " << *error << '\n';
        // Exit status 2 marks bad arguments, apart from 1 or 0.
        return 2;
    }
    const ArenaOptions& options = std::get<ArenaOptions>(parsed);
    if (options.help) {
        std::cout << ArenaOptions::Usage() << '\n';
        return 0;
    }

    Module1 match;
    ArenaRandom random;
    GameModel model(match, random);
    ArenaTally tally;
    ResultListener listener(tally);
    model.Subscribe(listener);
    ThinkTimes times;
    // The model holds only raw pointers to these players, so this array must outlive every game
    // played below.
    std::array<std::unique_ptr<TimedPlayer>, PlayerCount> players;
    for (const Player seat : Players) {
        const ComputerLevel level = options.seats.at(IndexOf(seat));
        players.at(IndexOf(seat)) =
            std::make_unique<TimedPlayer>(MakePlayer(level), times.at(static_cast<std::size_t>(level)));
        model.SeatPlayer(seat, players.at(IndexOf(seat)).get());
    }

    // Progress is shown only when stderr is a terminal, so redirected output gets no
    // carriage-return lines.
    const bool progress = isatty(STDERR_FILENO) != 0;
    model.StartMatch();
    for (long long game = 0; game < options.games; ++game) {
        // Reseeding before each deal makes a game's draws start from GameSeed alone, not from what
        // earlier games consumed.
        random.Reseed(GameSeed(options.seed, game));
        // The first seat rotates: with four seats, game 5 starts with Players[1].
        model.NewGame(Players.at(static_cast<std::size_t>(game % PlayerCount)));
        while (model.State().GameOn)
            model.MoveOnTurn();
        if (progress && (game + 1) % 100 == 0)
            std::fprintf(stderr, "\r%lld of %lld games", game + 1, options.games);
    }
    if (progress)
        std::fprintf(stderr, "\r\033[K");
    PrintReport(std::cout, options, tally, std::move(times));
    return 0;
}
