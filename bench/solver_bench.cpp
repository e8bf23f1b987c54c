// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// How fast the solver's search runs headless, against a plain search over an
// int array that takes exactly the same steps.
//
//   headless/<puzzle>   SolveGrid on a grid built from the givens, no window
//   reference/<puzzle>  the same depth-first search over int grid[81]
//
// Both report steps/s (one step = one ProcessEvents call in the real search)
// and both check their step count and end grid against the puzzle table on
// every iteration, so a changed search order shows up as an error, not as a
// speedup.
// The last line printed is the headless/reference rate ratio on
// platinum_blonde, the longest puzzle of the default run.
//
// Puzzles of more than kLongSteps steps (anti_brute_force: 7e8 steps) take
// minutes headless; they are registered only when --benchmark_filter names
// them, e.g. --benchmark_filter=anti_brute_force.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "headless_search.h"
#include "puzzles.h"

namespace {

using quilvane::Puzzle;

constexpr std::int64_t kLongSteps = 100'000'000;
constexpr const char* kRatioPuzzle = "platinum_blonde";
constexpr const char* kStepsCounter = "steps/s";

// ---------------------------------------------------------------------------
// The reference: no window, no text, no list; one int per cell.

struct ReferenceGrid {
  int cells[81];
  bool given[81];
};

ReferenceGrid ReferenceFromPuzzle(const std::string& givens) {
  ReferenceGrid grid{};
  for (int i = 0; i < 81; ++i) {
    const char c = i < static_cast<int>(givens.size()) ? givens[i] : '.';
    grid.given[i] = c >= '1' && c <= '9';
    grid.cells[i] = grid.given[i] ? c - '0' : 0;
  }
  return grid;
}

// Scans the cell's row, its column, then the four box cells in neither, so
// each of the 20 peers is read once.
bool ReferenceFits(const int* cells, int position) {
  const int value = cells[position];
  const int row = position / 9;
  const int column = position % 9;
  for (int k = 0; k < 9; ++k) {
    if (k != column && cells[row * 9 + k] == value) return false;
  }
  for (int k = 0; k < 9; ++k) {
    if (k != row && cells[k * 9 + column] == value) return false;
  }
  const int boxRow = row / 3 * 3;
  const int boxColumn = column / 3 * 3;
  for (int i = boxRow; i < boxRow + 3; ++i) {
    for (int j = boxColumn; j < boxColumn + 3; ++j) {
      if (i != row && j != column && cells[i * 9 + j] == value) return false;
    }
  }
  return true;
}

// Same cell order, trial order and step counting as the solver: a move over a
// given is a step, and so is the try of 10 that sends the search back.
struct ReferenceOutcome {
  std::int64_t steps;
  bool solved;
};

ReferenceOutcome ReferenceSearch(ReferenceGrid& grid) {
  int* cells = grid.cells;
  std::int64_t steps = 0;
  int position = 0;
  bool forward = true;
  while (position >= 0 && position < 81) {
    ++steps;
    if (grid.given[position]) {
      position += forward ? 1 : -1;
      continue;
    }
    const int value = cells[position] + 1;
    cells[position] = value;
    if (value > 9) {
      cells[position] = 0;
      --position;
      forward = false;
    } else if (ReferenceFits(cells, position)) {
      ++position;
      forward = true;
    }
  }
  return {steps, position >= 81};
}

std::string ReferenceTexts(const ReferenceGrid& grid) {
  std::string texts;
  for (int value : grid.cells) texts += static_cast<char>('0' + value);
  return texts;
}

// ---------------------------------------------------------------------------
// Checks shared by both searches. The table's result is the first solution in
// search order, or NONE.

bool OutcomeMatches(const Puzzle& puzzle, bool solved, const std::string& texts) {
  if (puzzle.result == "NONE") return !solved;
  return solved && texts == puzzle.result;
}

void SetStepRate(benchmark::State& state, const Puzzle& puzzle) {
  state.counters[kStepsCounter] = benchmark::Counter(
      static_cast<double>(puzzle.steps) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}

void BM_Headless(benchmark::State& state, const Puzzle& puzzle) {
  for (auto _ : state) {
    const quilvane::HeadlessRun run = quilvane::RunHeadless(puzzle);
    if (!run.failure.empty()) {
      state.SkipWithError(run.failure.c_str());
      return;
    }
    // Processor time, as the reference's rate is: the two stay comparable on a busy machine.
    state.SetIterationTime(run.cpuSeconds);
  }
  SetStepRate(state, puzzle);
}

void BM_Reference(benchmark::State& state, const Puzzle& puzzle) {
  const ReferenceGrid start = ReferenceFromPuzzle(puzzle.givens);
  for (auto _ : state) {
    ReferenceGrid grid = start;  // 405 bytes: negligible beside a 1000-step search
    benchmark::DoNotOptimize(grid);
    const ReferenceOutcome outcome = ReferenceSearch(grid);
    benchmark::DoNotOptimize(outcome);
    if (outcome.steps != puzzle.steps) {
      state.SkipWithError(("reference search took " + std::to_string(outcome.steps) +
                           " steps, the table says " + std::to_string(puzzle.steps))
                              .c_str());
      return;
    }
    if (!OutcomeMatches(puzzle, outcome.solved, ReferenceTexts(grid))) {
      state.SkipWithError("reference search ended on a different grid than the table's result");
      return;
    }
  }
  SetStepRate(state, puzzle);
}

// ---------------------------------------------------------------------------
// Passes everything on to the usual display reporter (so --benchmark_format
// and colour still work) and keeps the step rates for the ratio line.

class RateRecorder : public benchmark::BenchmarkReporter {
 public:
  explicit RateRecorder(benchmark::BenchmarkReporter* display) : display_(display) {}

  bool ReportContext(const Context& context) override { return display_->ReportContext(context); }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) {
        failed_ = true;
        continue;
      }
      const auto counter = run.counters.find(kStepsCounter);
      if (counter == run.counters.end()) continue;
      // With repetitions the median stands for the family; otherwise the single run.
      const bool isMedian = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Iteration || isMedian) {
        rates_[run.run_name.function_name] = counter->second.value;
      }
    }
    display_->ReportRuns(runs);
  }

  void Finalize() override { display_->Finalize(); }

  bool failed() const { return failed_; }
  // 0 when that benchmark did not run.
  double Rate(const std::string& name) const {
    const auto found = rates_.find(name);
    return found == rates_.end() ? 0.0 : found->second;
  }

 private:
  benchmark::BenchmarkReporter* display_;
  std::map<std::string, double> rates_;
  bool failed_ = false;
};

// Both searches for every puzzle of the table; the longest only when the
// filter names them.
void RegisterBenchmarks(const std::vector<Puzzle>& puzzles) {
  const std::string filter = benchmark::GetBenchmarkFilter();
  for (const Puzzle& puzzle : puzzles) {
    if (puzzle.steps > kLongSteps && filter.find(puzzle.name) == std::string::npos) continue;
    const benchmark::TimeUnit unit =
        puzzle.steps < 1'000'000 ? benchmark::kMicrosecond : benchmark::kMillisecond;
    for (auto* bench : {
             // The headless solve is timed by itself, without the building of its grid.
             benchmark::RegisterBenchmark(("headless/" + puzzle.name).c_str(), BM_Headless, puzzle)
                 ->UseManualTime(),
             benchmark::RegisterBenchmark(("reference/" + puzzle.name).c_str(), BM_Reference, puzzle),
         }) {
      bench->Unit(unit);
      // The two halves of the ratio run seconds apart on a shared machine: a
      // median of three keeps one disturbed run from swinging it.
      if (puzzle.name == kRatioPuzzle) bench->Repetitions(3)->DisplayAggregatesOnly(true);
    }
  }
}

void PrintRatio(const RateRecorder& recorder) {
  const double headless = recorder.Rate(std::string("headless/") + kRatioPuzzle);
  const double reference = recorder.Rate(std::string("reference/") + kRatioPuzzle);
  std::fflush(stdout);
  if (headless > 0.0 && reference > 0.0) {
    std::printf("headless/reference: %.3f\n", headless / reference);
  } else {
    std::printf("headless/reference: n/a\n");  // platinum_blonde filtered out or failed
  }
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  try {
    RegisterBenchmarks(quilvane::LoadPuzzles());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  RateRecorder recorder(benchmark::CreateDefaultDisplayReporter());
  const std::size_t matched = benchmark::RunSpecifiedBenchmarks(&recorder);
  benchmark::Shutdown();
  PrintRatio(recorder);
  return recorder.failed() || matched == 0 ? 1 : 0;
}
