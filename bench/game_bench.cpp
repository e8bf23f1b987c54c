// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The game's costs: heap bytes per undo step by kind, recording a step, and writing the kept game.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <functional>

#include "commands/cell_editing.h"
#include "commands/grid_reset.h"
#include "commands/validation.h"
#include "game/game_files.h"
#include "grid_exchange.h"
#include "grid_setup.h"
#include "history/grid_history.h"
#include "puzzles.h"
#include "recording_window.h"

namespace quilvane {
namespace {

const std::string kPuzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

struct StepKind {
  const char* name;
  std::function<void(Grid&, RecordingWindow&)> step;
};

// The grid before each step: the puzzle validated, a few entries and a mark.
Grid GameUnderWay(RecordingWindow& window) {
  Grid grid = GridFromPuzzle(kPuzzle);
  RunValidateCommand(grid, window);
  Type(grid, 2, "4");
  MakeTemporary(grid, 3, "6");
  return grid;
}

const StepKind kKinds[] = {
    {"typing", [](Grid& g, RecordingWindow&) { Type(g, 5, "1"); }},
    {"temporary_number", [](Grid& g, RecordingWindow&) { ToggleTemporaryNumber(g, 3); }},
    {"validate", [](Grid& g, RecordingWindow& w) { RunValidateCommand(g, w); }},
    {"reset", [](Grid& g, RecordingWindow& w) { ClearGrid(g, w); }},
};

// Heap in use after recording a full history of this kind of step, per step:
// what 1,000 steps of undo cost in memory.
void BM_UndoStepBytes(benchmark::State& state) {
  const StepKind& kind = kKinds[state.range(0)];
  state.SetLabel(kind.name);
  RecordingWindow window;
  Grid grid = GameUnderWay(window);
  GridState before = StateOf(grid, window.cdSolveEnabled);
  kind.step(grid, window);
  const GridState after = StateOf(grid, window.cdSolveEnabled);
  double bytesPerStep = 0;
  for (auto _ : state) {
    const std::size_t heapBefore = mallinfo2().uordblks;
    {
      GridHistory history;
      for (std::size_t k = 0; k < GridHistory::kDefaultLimit; ++k) history.Record("Typing", before, after);
      bytesPerStep = static_cast<double>(mallinfo2().uordblks - heapBefore) / GridHistory::kDefaultLimit;
      benchmark::DoNotOptimize(history);
    }
  }
  state.counters["bytes_per_step"] = bytesPerStep;
}
BENCHMARK(BM_UndoStepBytes)->Name("undo/bytes_per_step")->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

// What a typed digit costs the window: the state before, the difference after.
void BM_RecordTyping(benchmark::State& state) {
  RecordingWindow window;
  Grid grid = GameUnderWay(window);
  GridHistory history;
  int digit = 1;
  for (auto _ : state) {
    const GridState before = StateOf(grid, true);
    Type(grid, 5, std::to_string(digit));
    digit = digit % 9 + 1;
    history.Record("Typing", before, StateOf(grid, true));
  }
}
BENCHMARK(BM_RecordTyping)->Name("undo/record_typing")->Unit(benchmark::kMicrosecond);

// Writing the kept game whole (QSaveFile: a new file, then renamed over the
// old one), as the autosave does after a change; state.range(0) is how many
// of the free cells hold an entry.
void BM_KeepGame(benchmark::State& state) {
  QTemporaryDir data;
  qputenv("XDG_DATA_HOME", data.path().toUtf8());
  const Puzzle puzzle = PuzzleNamed("wikipedia_example");
  Grid grid = GridFromPuzzle(puzzle.givens);
  RecordingWindow window;
  RunValidateCommand(grid, window);
  for (int index = 0, typed = 0; index < kCellCount && typed < state.range(0); ++index) {
    if (grid[index].enabled) Type(grid, index, puzzle.result.substr(index, 1)), ++typed;
  }
  for (auto _ : state) {
    const QString problem = KeepGame(WritePuzzleFile(*CellsOfGame(grid), GameFacts{754, "hard"}));
    if (!problem.isEmpty()) state.SkipWithError(problem.toStdString().c_str());
  }
}
BENCHMARK(BM_KeepGame)->Name("autosave/write")->Arg(0)->Arg(51)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quilvane

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setOrganizationName("QuilvaneBench");
  QCoreApplication::setApplicationName("game-bench");
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
