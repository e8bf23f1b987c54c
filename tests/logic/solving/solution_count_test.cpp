// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Tests of the solution counter over the puzzle table and malformed grids.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "digit_grid_text.h"
#include "puzzles.h"
#include "solving/solution_count.h"

namespace quilvane {
namespace {

using testing_grids::CompletesGivens;
using testing_grids::FilledCount;
using testing_grids::GridFromText;

// Counts every solution, not just up to two, by splitting on the first empty
// cell while the counter says many. Only for grids with few solutions.
int CountAllSolutions(DigitGrid grid) {
  switch (CountSolutions(grid)) {
    case SolutionCount::None: return 0;
    case SolutionCount::One: return 1;
    case SolutionCount::Many: break;
  }
  int cell = 0;
  while (grid[cell] != 0) ++cell;
  int total = 0;
  for (int digit = 1; digit <= 9; ++digit) {
    grid[cell] = static_cast<std::uint8_t>(digit);
    total += CountAllSolutions(grid);
  }
  return total;
}

// The table gives first solutions, not counts: NONE is none, multi_ rows
// have two, and fewer than 17 givens (the empty grid) always leave many.
SolutionCount ExpectedCount(const Puzzle& puzzle) {
  if (puzzle.result == "NONE") return SolutionCount::None;
  const bool many = puzzle.name.rfind("multi_", 0) == 0 || FilledCount(GridFromText(puzzle.givens)) < 17;
  return many ? SolutionCount::Many : SolutionCount::One;
}

class TablePuzzle : public testing::TestWithParam<Puzzle> {};

TEST_P(TablePuzzle, CountAndSolutionMatchTheTable) {
  const Puzzle& puzzle = GetParam();
  const DigitGrid givens = GridFromText(puzzle.givens);
  const DigitGrid untouched{};
  DigitGrid solution{};
  const SolutionCount count = CountSolutions(givens, &solution);
  ASSERT_EQ(count, ExpectedCount(puzzle));
  switch (count) {
    case SolutionCount::None: EXPECT_EQ(solution, untouched); break;
    case SolutionCount::One: EXPECT_EQ(solution, GridFromText(puzzle.result)); break;
    case SolutionCount::Many: EXPECT_TRUE(CompletesGivens(givens, solution)); break;
  }
  EXPECT_EQ(CountSolutions(givens), count) << "no solution asked for";
}

INSTANTIATE_TEST_SUITE_P(Table, TablePuzzle, testing::ValuesIn(LoadPuzzles()),
                         [](const auto& info) { return info.param.name; });

TEST(CountSolutions, MurtysPuzzleHasExactlyTwo) {
  EXPECT_EQ(CountAllSolutions(GridFromText(PuzzleNamed("multi_murty_two_solutions").givens)), 2);
}

// A given that fits the others but not the unique solution leaves none; in
// the hard puzzles the contradiction only shows deep in the search.
TEST(CountSolutions, AGivenAgainstTheUniqueSolutionLeavesNone) {
  for (const char* name : {"euler96_grid01", "ai_escargot", "platinum_blonde", "anti_brute_force"}) {
    const Puzzle puzzle = PuzzleNamed(name);
    const DigitGrid solution = GridFromText(puzzle.result);
    DigitGrid givens = GridFromText(puzzle.givens);
    int tried = 0;
    for (int cell = 0; cell < kCellCount && tried < 6; cell += 4) {
      if (givens[cell] != 0) continue;
      givens[cell] = static_cast<std::uint8_t>(solution[cell] % 9 + 1);
      EXPECT_EQ(CountSolutions(givens), SolutionCount::None) << name << " cell " << cell;
      givens[cell] = 0;
      ++tried;
    }
    EXPECT_EQ(tried, 6) << name;
  }
}

struct BadGivens {
  const char* name;
  std::vector<std::pair<int, int>> cells;  // (cell, digit)
};

void PrintTo(const BadGivens& bad, std::ostream* out) { *out << bad.name; }

class RefusedGivens : public testing::TestWithParam<BadGivens> {};

TEST_P(RefusedGivens, GiveNoneAndLeaveTheSolutionAlone) {
  DigitGrid givens{};
  for (const auto& [cell, digit] : GetParam().cells) givens[cell] = static_cast<std::uint8_t>(digit);
  DigitGrid solution{};
  solution[0] = 7;  // must stay as it was
  EXPECT_EQ(CountSolutions(givens, &solution), SolutionCount::None);
  EXPECT_EQ(solution[0], 7);
  EXPECT_EQ(FilledCount(solution), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedGivens,
    testing::Values(BadGivens{"RowRepeat", {{IndexOf(4, 0), 3}, {IndexOf(4, 8), 3}}},
                    BadGivens{"ColumnRepeat", {{IndexOf(0, 6), 9}, {IndexOf(8, 6), 9}}},
                    BadGivens{"BoxRepeatOnly", {{IndexOf(3, 3), 1}, {IndexOf(5, 5), 1}}},
                    BadGivens{"RepeatLateInIndexOrder", {{IndexOf(7, 1), 2}, {IndexOf(8, 2), 2}}},
                    BadGivens{"DigitTen", {{IndexOf(2, 2), 10}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CountSolutions, SingleGivenLeavesManyAndKeepsIt) {
  DigitGrid givens{};
  givens[IndexOf(6, 2)] = 8;
  DigitGrid solution{};
  EXPECT_EQ(CountSolutions(givens, &solution), SolutionCount::Many);
  EXPECT_TRUE(CompletesGivens(givens, solution));
}

TEST(CountSolutions, FullValidGridIsItsOwnSolution) {
  const DigitGrid full = GridFromText(PuzzleNamed("ai_escargot").result);
  DigitGrid solution{};
  EXPECT_EQ(CountSolutions(full, &solution), SolutionCount::One);
  EXPECT_EQ(solution, full);
}

// Every cell of a full grid in turn: a wrong digit repeats one already in
// its row, so the counter must refuse it however late it comes.
TEST(CountSolutions, FullGridWithOneWrongCellHasNone) {
  const DigitGrid full = GridFromText(PuzzleNamed("wikipedia_example").result);
  for (int cell = 0; cell < kCellCount; ++cell) {
    DigitGrid wrong = full;
    wrong[cell] = static_cast<std::uint8_t>(full[cell] % 9 + 1);
    EXPECT_EQ(CountSolutions(wrong), SolutionCount::None) << "cell " << cell;
  }
}

}  // namespace
}  // namespace quilvane
