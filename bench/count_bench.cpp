// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// How fast the solution counter decides none, one or many, against qqwing's
// countSolutionsLimited() on the same puzzles.
//
//   ours/<case>    CountSolutions, asked for the solution too
//   qqwing/<case>  qqwing::SudokuBoard::setPuzzle + countSolutionsLimited
//
// The cases are every puzzle of the table, plus two kinds of worst case: a
// grid with a single given (the search must find two solutions in a nearly
// empty grid), and each uniquely solvable puzzle with one more given that
// fits its givens but not its solution ("<name>+wrong"), so it has no
// solution and the contradiction lies as deep as the puzzle is hard.
//
// Every iteration checks the count; ours also checks the solution (the
// table's result when unique, a completion of the givens when many), so a
// wrong answer fails the run instead of looking fast.
//
//   hint/top95_as_given, hint/top95_half_filled
//                  FindHint over every top95 puzzle, as given and with half of
//                  its empty cells filled from the solution (time per hint)
//
// After those, each puzzle collection (top95 and top1465 from
// ../shared/puzzle-sets, and the table) is timed puzzle by puzzle, ours and
// qqwing's in turn, each puzzle's time the median of --set_runs=N runs
// (default 5); one line a collection gives the median and slowest puzzle.
// The last line is the slowest table case of ours against the window's 50 ms
// goal.

#include <benchmark/benchmark.h>

#include <qqwing.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "digit_grid_text.h"
#include "hints/hint.h"
#include "puzzle_sets.h"
#include "puzzles.h"
#include "solving/solution_count.h"

namespace {

using quilvane::CountSolutions;
using quilvane::DigitGrid;
using quilvane::Puzzle;
using quilvane::SolutionCount;

constexpr double kGoalMilliseconds = 50.0;

struct Case {
  std::string name;
  DigitGrid givens{};
  SolutionCount expected = SolutionCount::None;
  DigitGrid solution{};  // the unique solution when expected is One
};

DigitGrid GridFromText(const std::string& text) {
  DigitGrid grid{};
  for (int cell = 0; cell < quilvane::kCellCount && cell < static_cast<int>(text.size()); ++cell) {
    if (text[cell] >= '1' && text[cell] <= '9') grid[cell] = static_cast<std::uint8_t>(text[cell] - '0');
  }
  return grid;
}

int GivenCount(const DigitGrid& grid) {
  int count = 0;
  for (const std::uint8_t digit : grid) count += digit != 0;
  return count;
}

// The table holds first solutions, not counts: NONE means none; the multi_
// rows are known to have more than one, and so has any grid of fewer than 17
// givens (no 16-given sudoku has a unique solution).
Case CaseFromPuzzle(const Puzzle& puzzle) {
  Case c{puzzle.name, GridFromText(puzzle.givens)};
  if (puzzle.result == "NONE") return c;
  const bool many = puzzle.name.rfind("multi_", 0) == 0 || GivenCount(c.givens) < 17;
  c.expected = many ? SolutionCount::Many : SolutionCount::One;
  c.solution = GridFromText(puzzle.result);
  return c;
}

bool Fits(const DigitGrid& grid, int cell, int digit) {
  for (const int peer : quilvane::PeersOf(cell)) {
    if (grid[peer] == digit) return false;
  }
  return true;
}

// The last empty cell gets the smallest digit its peers allow that is not
// the solution's: any solution of the result would solve the puzzle too, and
// the only one has another digit there.
Case WrongGivenCase(const Case& unique) {
  Case c{unique.name + "+wrong", unique.givens};
  for (int cell = quilvane::kCellCount - 1; cell >= 0; --cell) {
    if (c.givens[cell] != 0) continue;
    for (int digit = 1; digit <= 9; ++digit) {
      if (digit != unique.solution[cell] && Fits(c.givens, cell, digit)) {
        c.givens[cell] = static_cast<std::uint8_t>(digit);
        return c;
      }
    }
  }
  return c;
}

bool CompletesGivens(const DigitGrid& givens, const DigitGrid& grid) {
  for (int cell = 0; cell < quilvane::kCellCount; ++cell) {
    const int digit = grid[cell];
    if (digit < 1 || digit > 9 || (givens[cell] != 0 && givens[cell] != digit)) return false;
    if (!Fits(grid, cell, digit)) return false;
  }
  return true;
}

const char* Mismatch(const Case& c, SolutionCount count, const DigitGrid& solution) {
  if (count != c.expected) return "wrong count";
  if (count == SolutionCount::One && solution != c.solution) return "not the table's solution";
  if (count == SolutionCount::Many && !CompletesGivens(c.givens, solution)) return "not a solution";
  return nullptr;
}

void BM_Ours(benchmark::State& state, const Case& c) {
  for (auto _ : state) {
    DigitGrid solution{};
    const SolutionCount count = CountSolutions(c.givens, &solution);
    benchmark::DoNotOptimize(solution);
    if (const char* error = Mismatch(c, count, solution)) {
      state.SkipWithError(error);
      return;
    }
  }
}

int QqwingCount(const DigitGrid& givens) {
  int puzzle[quilvane::kCellCount];
  for (int cell = 0; cell < quilvane::kCellCount; ++cell) puzzle[cell] = givens[cell];
  qqwing::SudokuBoard board;
  if (!board.setPuzzle(puzzle)) return 0;
  return board.countSolutionsLimited();
}

void BM_Qqwing(benchmark::State& state, const Case& c) {
  const int expected = static_cast<int>(c.expected);  // None 0, One 1, Many 2
  for (auto _ : state) {
    const int count = QqwingCount(c.givens);
    if (count != expected) {
      state.SkipWithError(("qqwing counted " + std::to_string(count)).c_str());
      return;
    }
  }
}

std::vector<Case> BuildCases(const std::vector<Puzzle>& puzzles) {
  std::vector<Case> cases;
  for (const Puzzle& puzzle : puzzles) cases.push_back(CaseFromPuzzle(puzzle));
  for (const Puzzle& puzzle : puzzles) {
    const Case c = CaseFromPuzzle(puzzle);
    if (c.expected == SolutionCount::One) cases.push_back(WrongGivenCase(c));
  }
  Case oneGiven{"one_given"};
  oneGiven.givens[40] = 5;
  oneGiven.expected = SolutionCount::Many;
  cases.push_back(oneGiven);
  return cases;
}

// Passes everything on to the usual display reporter and keeps the slowest
// time per count of ours for the last line.
class SlowestRecorder : public benchmark::BenchmarkReporter {
 public:
  explicit SlowestRecorder(benchmark::BenchmarkReporter* display) : display_(display) {}

  bool ReportContext(const Context& context) override { return display_->ReportContext(context); }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.error_occurred) failed_ = true;
      const std::string name = run.benchmark_name();
      if (run.error_occurred || run.iterations == 0 || name.rfind("ours/", 0) != 0) continue;
      const double milliseconds = 1e3 * run.real_accumulated_time / static_cast<double>(run.iterations);
      if (milliseconds > slowestMilliseconds_) {
        slowestMilliseconds_ = milliseconds;
        slowestName_ = name;
      }
    }
    display_->ReportRuns(runs);
  }

  void Finalize() override { display_->Finalize(); }

  bool failed() const { return failed_; }
  void PrintSlowest() const {
    if (slowestName_.empty()) {
      std::printf("slowest of ours: n/a (goal: under %.0f ms)\n", kGoalMilliseconds);
      return;
    }
    std::printf("slowest of ours: %s %.4f ms (goal: under %.0f ms)\n", slowestName_.c_str(),
                slowestMilliseconds_, kGoalMilliseconds);
  }

 private:
  benchmark::BenchmarkReporter* display_;
  std::string slowestName_;
  double slowestMilliseconds_ = 0.0;
  bool failed_ = false;
};

// ---- FindHint over top95 positions ----

quilvane::HintGrid HintGridOf(const DigitGrid& givens, const DigitGrid& solution, bool halfFilled) {
  quilvane::HintGrid grid;
  bool fill = false;
  for (int cell = 0; cell < quilvane::kCellCount; ++cell) {
    grid.given[cell] = givens[cell] != 0;
    grid.values[cell] = givens[cell];
    if (givens[cell] != 0) continue;
    if (halfFilled && fill) grid.values[cell] = solution[cell];
    fill = !fill;
  }
  return grid;
}

// Empty when the collection is missing or a puzzle has no single solution.
std::vector<quilvane::HintGrid> HintPositions(bool halfFilled) {
  std::vector<quilvane::HintGrid> positions;
  const auto puzzles = quilvane::testing_grids::LoadPuzzleSet("top95.txt");
  if (!puzzles) return positions;
  for (const DigitGrid& givens : *puzzles) {
    DigitGrid solution{};
    if (CountSolutions(givens, &solution) != SolutionCount::One) return {};
    positions.push_back(HintGridOf(givens, solution, halfFilled));
  }
  return positions;
}

// Time per hint: each iteration judges every position once.
void BM_FindHint(benchmark::State& state, bool halfFilled) {
  const std::vector<quilvane::HintGrid> positions = HintPositions(halfFilled);
  if (positions.empty()) {
    state.SkipWithError("top95 missing from the puzzle sets");
    return;
  }
  for (auto _ : state) {
    for (const quilvane::HintGrid& position : positions) {
      quilvane::Hint hint = quilvane::FindHint(position);
      benchmark::DoNotOptimize(hint);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(positions.size()));
  state.counters["us_per_hint"] = benchmark::Counter(
      static_cast<double>(state.iterations() * static_cast<std::int64_t>(positions.size())),
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

// ---- whole collections, puzzle by puzzle ----

struct SetPuzzle {
  DigitGrid givens{};
  SolutionCount expected = SolutionCount::One;
};

template <typename Count>
double MedianMicroseconds(int runs, Count count) {
  std::vector<double> times;
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    count();
    const std::chrono::duration<double, std::micro> took = std::chrono::steady_clock::now() - start;
    times.push_back(took.count());
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// A wrong count from either side, or a wrong solution of ours, makes the run
// fail: fast is worth nothing if it is wrong.
bool TimeSet(const std::string& name, const std::vector<SetPuzzle>& puzzles, int runs) {
  std::vector<double> ours, theirs;
  bool right = true;
  for (const SetPuzzle& puzzle : puzzles) {
    DigitGrid solution{};
    SolutionCount count{};
    ours.push_back(MedianMicroseconds(runs, [&] { count = CountSolutions(puzzle.givens, &solution); }));
    int qqwingCount = -1;
    theirs.push_back(MedianMicroseconds(runs, [&] { qqwingCount = QqwingCount(puzzle.givens); }));
    // With one solution, any completion of the givens is that one.
    const bool solutionRight = count == SolutionCount::None || CompletesGivens(puzzle.givens, solution);
    if (count != puzzle.expected || !solutionRight || qqwingCount != static_cast<int>(puzzle.expected)) {
      std::printf("count %s: WRONG on %s (ours %d, qqwing %d, expected %d)\n", name.c_str(),
                  quilvane::testing_grids::TextFromGrid(puzzle.givens).c_str(), static_cast<int>(count),
                  qqwingCount, static_cast<int>(puzzle.expected));
      right = false;
    }
  }
  std::printf("count %s: median %.1f us, slowest %.1f us; qqwing median %.1f us, slowest %.1f us (%zu puzzles)\n",
              name.c_str(), Median(ours), *std::max_element(ours.begin(), ours.end()), Median(theirs),
              *std::max_element(theirs.begin(), theirs.end()), puzzles.size());
  return right;
}

std::vector<SetPuzzle> CollectionPuzzles(const std::vector<DigitGrid>& grids) {
  std::vector<SetPuzzle> puzzles;
  for (const DigitGrid& givens : grids) puzzles.push_back({givens, SolutionCount::One});
  return puzzles;
}

std::vector<SetPuzzle> TablePuzzles(const std::vector<Puzzle>& table) {
  std::vector<SetPuzzle> puzzles;
  for (const Puzzle& row : table) {
    const Case c = CaseFromPuzzle(row);
    puzzles.push_back({c.givens, c.expected});
  }
  return puzzles;
}

bool TimeAllSets(const std::vector<Puzzle>& table, int runs) {
  bool right = true;
  for (const char* name : {"top95", "top1465"}) {
    const auto grids = quilvane::testing_grids::LoadPuzzleSet(std::string(name) + ".txt");
    if (!grids) {
      std::printf("count %s: skipped, not found in %s\n", name, QUILVANE_PUZZLE_SETS_DIR);
      continue;
    }
    right = TimeSet(name, CollectionPuzzles(*grids), runs) && right;
  }
  return TimeSet("table", TablePuzzles(table), runs) && right;
}

// Takes --set_runs=N out of argv, so Google Benchmark sees only its own flags.
int TakeSetRuns(int& argc, char** argv) {
  int runs = 5;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--set_runs=", 11) == 0) {
      runs = std::max(1, std::atoi(argv[i] + 11));
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return runs;
}

}  // namespace

int main(int argc, char** argv) {
  const int setRuns = TakeSetRuns(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  std::vector<Puzzle> table;
  try {
    table = quilvane::LoadPuzzles();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  for (const Case& c : BuildCases(table)) {
    benchmark::RegisterBenchmark(("ours/" + c.name).c_str(), BM_Ours, c)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("qqwing/" + c.name).c_str(), BM_Qqwing, c)->Unit(benchmark::kMicrosecond);
  }
  benchmark::RegisterBenchmark("hint/top95_as_given", BM_FindHint, false)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("hint/top95_half_filled", BM_FindHint, true)->Unit(benchmark::kMillisecond);

  SlowestRecorder recorder(benchmark::CreateDefaultDisplayReporter());
  const std::size_t matched = benchmark::RunSpecifiedBenchmarks(&recorder);
  benchmark::Shutdown();
  std::fflush(stdout);
  const bool setsRight = TimeAllSets(table, setRuns);
  recorder.PrintSlowest();
  return recorder.failed() || matched == 0 || !setsRight ? 1 : 0;
}
