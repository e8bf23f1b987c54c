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
// wrong answer fails the run instead of looking fast. The last line printed
// is the slowest case of ours against the window's 50 ms goal.

#include <benchmark/benchmark.h>

#include <qqwing.hpp>

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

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

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  std::vector<Case> cases;
  try {
    cases = BuildCases(quilvane::LoadPuzzles());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  for (const Case& c : cases) {
    benchmark::RegisterBenchmark(("ours/" + c.name).c_str(), BM_Ours, c)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("qqwing/" + c.name).c_str(), BM_Qqwing, c)->Unit(benchmark::kMicrosecond);
  }

  SlowestRecorder recorder(benchmark::CreateDefaultDisplayReporter());
  const std::size_t matched = benchmark::RunSpecifiedBenchmarks(&recorder);
  benchmark::Shutdown();
  std::fflush(stdout);
  recorder.PrintSlowest();
  return recorder.failed() || matched == 0 ? 1 : 0;
}
