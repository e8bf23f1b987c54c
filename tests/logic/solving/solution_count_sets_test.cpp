// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The counter over the public puzzle collections and puzzles made from them, the doubtful ones
// checked against the plain reference counter.

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "cells/units.h"
#include "digit_grid_text.h"
#include "puzzle_sets.h"
#include "reference_count.h"
#include "solving/solution_count.h"

namespace quilvane {
namespace {

using testing_grids::CompletesGivens;
using testing_grids::CountByBacktracking;
using testing_grids::LoadPuzzleSet;
using testing_grids::ReferenceCount;
using testing_grids::TextFromGrid;

struct SetSample {
  const char* file;
  int stride;        // every stride-th puzzle is counted
  int deriveStride;  // of those, every deriveStride-th also gives derived puzzles
};

void PrintTo(const SetSample& sample, std::ostream* out) { *out << sample.file; }

class PuzzleSet : public testing::TestWithParam<SetSample> {
 protected:
  void SetUp() override {
    std::optional<std::vector<DigitGrid>> all = LoadPuzzleSet(GetParam().file);
    if (!all) GTEST_SKIP() << GetParam().file << " not found in " << QUILVANE_PUZZLE_SETS_DIR;
    for (std::size_t k = 0; k < all->size(); k += GetParam().stride) puzzles_.push_back((*all)[k]);
    ASSERT_FALSE(puzzles_.empty());
  }

  // The collection's puzzles each have exactly one solution.
  static DigitGrid UniqueSolution(const DigitGrid& puzzle) {
    DigitGrid solution{};
    EXPECT_EQ(CountSolutions(puzzle, &solution), SolutionCount::One) << TextFromGrid(puzzle);
    EXPECT_TRUE(CompletesGivens(puzzle, solution)) << TextFromGrid(puzzle);
    return solution;
  }

  std::vector<DigitGrid> puzzles_;
};

void ExpectCount(const DigitGrid& grid, SolutionCount expected, const DigitGrid& solution, const char* what) {
  DigitGrid found{};
  EXPECT_EQ(CountSolutions(grid, &found), expected) << what << ": " << TextFromGrid(grid);
  if (expected == SolutionCount::One) EXPECT_EQ(found, solution) << what << ": " << TextFromGrid(grid);
}

void ExpectAgreesWithReference(const DigitGrid& grid, const char* what) {
  const ReferenceCount reference = CountByBacktracking(grid);
  DigitGrid found{};
  const SolutionCount count = CountSolutions(grid, &found);
  ASSERT_EQ(static_cast<int>(count), reference.solutions) << what << ": " << TextFromGrid(grid);
  if (count == SolutionCount::One) EXPECT_EQ(found, reference.first) << what << ": " << TextFromGrid(grid);
  if (count == SolutionCount::Many) EXPECT_TRUE(CompletesGivens(grid, found)) << what << ": " << TextFromGrid(grid);
}

// The first empty cell from the end, given a digit its peers allow but the
// solution does not: any solution of that would solve the puzzle too.
std::optional<DigitGrid> WithWrongFittingGiven(const DigitGrid& puzzle, const DigitGrid& solution) {
  for (int cell = kCellCount - 1; cell >= 0; --cell) {
    if (puzzle[cell] != 0) continue;
    for (int digit = 1; digit <= 9; ++digit) {
      DigitGrid wrong = puzzle;
      wrong[cell] = static_cast<std::uint8_t>(digit);
      if (digit != solution[cell] && !RepeatsAmongPeers(cell, [&](int at) { return wrong[at]; })) return wrong;
    }
  }
  return std::nullopt;
}

// The first empty cell given the digit of its first given peer.
DigitGrid WithRepeatedGiven(const DigitGrid& puzzle) {
  DigitGrid repeated = puzzle;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (puzzle[cell] != 0) continue;
    for (const int peer : PeersOf(cell)) {
      if (puzzle[peer] == 0) continue;
      repeated[cell] = puzzle[peer];
      return repeated;
    }
  }
  return repeated;
}

TEST_P(PuzzleSet, EveryPuzzleHasOneSolution) {
  for (const DigitGrid& puzzle : puzzles_) UniqueSolution(puzzle);
}

// Known answers: a full grid, or more givens from the solution, keep it; a
// repeated given or a wrong one leaves none.
TEST_P(PuzzleSet, PuzzlesWithMoreGivensKeepTheirSolutionOrLoseIt) {
  for (std::size_t k = 0; k < puzzles_.size(); k += GetParam().deriveStride) {
    const DigitGrid& puzzle = puzzles_[k];
    const DigitGrid solution = UniqueSolution(puzzle);
    ExpectCount(solution, SolutionCount::One, solution, "full solution");
    DigitGrid halfEmptied = solution;
    bool empty = false;
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (puzzle[cell] == 0 && (empty = !empty)) halfEmptied[cell] = 0;
    }
    ExpectCount(halfEmptied, SolutionCount::One, solution, "half the free cells emptied");
    ExpectCount(WithRepeatedGiven(puzzle), SolutionCount::None, solution, "repeated given");
    if (const auto wrong = WithWrongFittingGiven(puzzle, solution)) {
      ExpectCount(*wrong, SolutionCount::None, solution, "wrong given");
    }
  }
}

// Unknown answers, asked of the reference: a given taken away (usually many),
// and the solution with cells emptied regardless of the givens.
TEST_P(PuzzleSet, PuzzlesWithFewerGivensAgreeWithTheReference) {
  for (std::size_t k = 0; k < puzzles_.size(); k += GetParam().deriveStride) {
    const DigitGrid& puzzle = puzzles_[k];
    const DigitGrid solution = UniqueSolution(puzzle);
    DigitGrid lessOne = puzzle;
    int skip = static_cast<int>(k) % testing_grids::FilledCount(puzzle);
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (lessOne[cell] != 0 && skip-- == 0) lessOne[cell] = 0;
    }
    ExpectAgreesWithReference(lessOne, "a given removed");
    DigitGrid emptied = solution;
    for (int cell = 0; cell < kCellCount; ++cell) {
      if ((cell * 7 + static_cast<int>(k)) % 3 != 0) emptied[cell] = 0;
    }
    ExpectAgreesWithReference(emptied, "solution with two cells in three emptied");
  }
}

INSTANTIATE_TEST_SUITE_P(Collections, PuzzleSet,
                         testing::Values(SetSample{"top95.txt", 1, 1}, SetSample{"hardest11.txt", 1, 1},
                                         SetSample{"top1465.txt", 1, 7}, SetSample{"diabolical_sample.txt", 1, 1},
                                         SetSample{"sudoku17_sample3072.txt", 4, 8}),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           name = name.substr(0, name.find('.'));
                           for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

}  // namespace
}  // namespace quilvane
