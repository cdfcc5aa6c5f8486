// SPDX-FileCopyrightText: 2026 The Tessarin developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The card board drawing on a real 873 x 505 picture box (offscreen platform), and whole games
// played by the game table.
#include "AutoPlayer.h"
#include "RecordingSurface.h"
#include "ScriptedView.h"
#include "SeededRandom.h"
#include "clsCard.h"
#include "GameModel.h"
#include "GameTable.h"
#include "PictureBox.h"
#include "Module1.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace tessarin::bench {
namespace {

constexpr Color FieldBackColor = 0xF0F0F0;
constexpr int BoardResetInterval = 4096;

// Of repeated runs, the fastest: the figure a busy machine disturbs least, reported beside the median.
double Fastest(const std::vector<double>& runs)
{
    return *std::min_element(runs.begin(), runs.end());
}

// The playing field's picture box with its backing image, not shown.
struct Field {
    Field()
    {
        box.resize(873, 505);
        box.Clear();
    }
    PictureBox box{FieldBackColor};
};

void Place(clsCard& board, const CardEntry& entry)
{
    const Card values = entry.Drawn();
    board.LeftValue(values.Left);
    board.RightValue(values.Right);
    board.PosX(entry.X1);
    board.PosY(entry.Y1);
    board.Orientation(entry.Orient);
    if (entry.Side == FaceUp)
        board.ShowFace();
    else
        board.ShowBack();
}

// A game just dealt on a real field, its 28 cards copied onto a board of the bench's own.
struct DealtTable {
    DealtTable()
    {
        table.Startup();
        board.hImage(&field.box);
        for (const CardEntry& entry : table.Board().Cards())
            Place(board, entry);
    }
    Field field;
    testing::ScriptedPrompter prompter;
    testing::ScriptedView view{prompter};
    testing::SeededRandom random;
    Module1 module;
    GameModel model{module, random};
    GameTable table{view, field.box, model, prompter};
    clsCard board{prompter};
};

// One card, the double six (the most pips), drawn again and again at one place. The board's list
// is started afresh now and then, untimed, so that it does not grow without end.
void DrawOneCard(benchmark::State& state, std::int32_t orientation, std::int32_t side)
{
    Field field;
    testing::ScriptedPrompter prompter;
    std::unique_ptr<clsCard> board;
    const CardEntry card{400, 200, 0, 0, 66, orientation, side};
    int drawn = 0;
    for (auto _ : state) {
        if (drawn++ % BoardResetInterval == 0) {
            state.PauseTiming();
            board = std::make_unique<clsCard>(prompter);
            board->hImage(&field.box);
            state.ResumeTiming();
        }
        Place(*board, card);
    }
}

void BM_ShowFace(benchmark::State& state, std::int32_t orientation)
{
    DrawOneCard(state, orientation, FaceUp);
}
BENCHMARK_CAPTURE(BM_ShowFace, lying, Lying)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_ShowFace, standing, Standing)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

void BM_ShowBack(benchmark::State& state, std::int32_t orientation)
{
    DrawOneCard(state, orientation, FaceDown);
}
BENCHMARK_CAPTURE(BM_ShowBack, lying, Lying)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);
BENCHMARK_CAPTURE(BM_ShowBack, standing, Standing)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

// Removing a card that is not on the board: the 28 redraws alone, the floor of RemoveCard.
void BM_RedrawFullBoard(benchmark::State& state)
{
    DealtTable dealt;
    for (auto _ : state)
        benchmark::DoNotOptimize(dealt.board.RemoveCard({9, 9}));
}
BENCHMARK(BM_RedrawFullBoard)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

// Each card of the dealt board in turn is erased and the 27 others redrawn; the card is put
// back untimed, so every removal starts from a full board. With shown:1 the field is a shown
// window, as in the game, so every drawing call also marks its area for the next paint; that
// paint happens untimed.
void BM_RemoveCard(benchmark::State& state)
{
    DealtTable dealt;
    const bool shown = state.range(0) != 0;
    if (shown) {
        dealt.field.box.show();
        QCoreApplication::processEvents();
    }
    clsCard& board = dealt.board;
    CardEntry next = board.Cards().front();
    for (auto _ : state) {
        const Card values = next.Drawn();
        board.RemoveCard(values);
        state.PauseTiming();
        Place(board, next);
        next = board.Cards().front();
        if (shown)
            QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["cards"] = static_cast<double>(board.Cards().size());
}
BENCHMARK(BM_RemoveCard)->ArgName("shown")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

// Turns each card of the dealt board over in turn.
void BM_FlipCard(benchmark::State& state)
{
    DealtTable dealt;
    clsCard& board = dealt.board;
    std::size_t index = 0;
    for (auto _ : state) {
        const Card values = board.Cards()[index].Drawn();
        board.FlipCard(values);
        index = (index + 1) % board.Cards().size();
    }
}
BENCHMARK(BM_FlipCard)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

// Looks up each card of the dealt board in turn.
void BM_PosXY(benchmark::State& state)
{
    DealtTable dealt;
    const clsCard& board = dealt.board;
    std::size_t index = 0;
    for (auto _ : state) {
        const Card values = board.Cards()[index].Drawn();
        float x = 0;
        float y = 0;
        board.PosXY(values, x, y);
        benchmark::DoNotOptimize(x);
        benchmark::DoNotOptimize(y);
        index = (index + 1) % board.Cards().size();
    }
}
BENCHMARK(BM_PosXY)->ComputeStatistics("min", Fastest);

void PlayGames(benchmark::State& state, Surface& field)
{
    AutoPlayer player(field);
    long long ticks = 0;
    for (auto _ : state)
        ticks += player.PlayGame();
    state.SetItemsProcessed(state.iterations());
    state.counters["ticks_per_game"] =
        benchmark::Counter(static_cast<double>(ticks), benchmark::Counter::kAvgIterations);
}

// Whole games of the human (first fitting card, else pass) and three computers, drawn on a
// recording surface that keeps nothing: the game's own cost. items_per_second is games per second.
void BM_WholeGame_Recording(benchmark::State& state)
{
    testing::RecordingSurface field;
    field.SetRecording(false);
    PlayGames(state, field);
}
BENCHMARK(BM_WholeGame_Recording)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

// The same games drawn on the real field.
void BM_WholeGame_PictureBox(benchmark::State& state)
{
    Field field;
    PlayGames(state, field.box);
}
BENCHMARK(BM_WholeGame_PictureBox)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", Fastest);

}  // namespace
}  // namespace tessarin::bench

int main(int argc, char* argv[])
{
    // A real backing image without a display, and the same figures on every machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
