// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Hint after hint applied from Fill In All Marks, as a player pressing Apply
// Hint would: each one step the marks show, to the end of the puzzle.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "digit_grid_text.h"
#include "grid_exchange.h"
#include "hints/hint.h"
#include "marks/marks.h"
#include "puzzles.h"
#include "shown_steps.h"
#include "solving/solution_count.h"

namespace quilvane {
namespace {

// The givens locked, as VALIDATE THE GRID leaves them, and every mark in.
Grid MarkedPuzzle(const std::string& text) {
  Grid grid;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (text[cell] < '1' || text[cell] > '9') continue;
    grid.Edit(cell).text = std::string(1, text[cell]);
    grid.Edit(cell).enabled = false;
  }
  FillInAllMarks(grid);
  return grid;
}

struct Walk {
  int hints = 0;
  std::vector<Technique> techniques;
};

// Applies hints until the grid is solved; every hint shows all it relies
// on, agrees with the solution and changes the grid.
Walk WalkToTheEnd(const std::string& text) {
  const DigitGrid puzzle = testing_grids::GridFromText(text);
  DigitGrid solution{};
  EXPECT_EQ(CountSolutions(puzzle, &solution), SolutionCount::One);
  Grid grid = MarkedPuzzle(text);
  Walk walk;
  for (; walk.hints < 10 * kCellCount && !IsSolvedGrid(grid); ++walk.hints) {
    const HintGrid seen = HintGridOf(grid);
    const Hint hint = FindHint(seen);
    EXPECT_EQ(testing_grids::UnshownSteps(hint, seen), 0) << hint.text;
    EXPECT_FALSE(hint.reveals) << hint.text;
    if (hint.placement) EXPECT_EQ(solution[hint.placement->cell], hint.placement->digit) << hint.text;
    for (const Elimination& gone : hint.eliminations) EXPECT_NE(solution[gone.cell], gone.digit) << hint.text;
    walk.techniques.insert(walk.techniques.end(), hint.steps.begin(), hint.steps.end());
    if (!ApplyHint(grid, hint)) {
      ADD_FAILURE() << "changes nothing: " << hint.text;
      break;
    }
  }
  EXPECT_TRUE(IsSolvedGrid(grid));
  EXPECT_EQ(FindHint(HintGridOf(grid)).text, "The grid is complete: every number is right");
  return walk;
}

// The first ten of top95 take every kind of step up to the chains; line 35
// still needs forcing chains after the fish, wings, ALS steps and Kraken
// fish, so the walk shows those too.
TEST(HintWalk, FromFillInAllMarksToTheEndShowingEveryStep) {
  const std::vector<std::string> puzzles = LoadPuzzleSet("top95.txt");
  ASSERT_GE(puzzles.size(), 35u);
  std::vector<Technique> used;
  for (const int k : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 34}) {
    const Walk walk = WalkToTheEnd(puzzles[k]);
    used.insert(used.end(), walk.techniques.begin(), walk.techniques.end());
  }
  EXPECT_GT(std::ranges::count(used, Technique::ForcingChain), 0);
  EXPECT_GT(std::ranges::count(used, Technique::KrakenFish), 0);
  EXPECT_GT(std::ranges::count(used, Technique::AlsChain), 0);
  EXPECT_GT(std::ranges::count(used, Technique::Aic), 0);
}

// An easy puzzle: singles alone, one placement a hint.
TEST(HintWalk, AnEasyPuzzleTakesOneHintACell) {
  const Puzzle wikipedia = PuzzleNamed("wikipedia_example");
  const Walk walk = WalkToTheEnd(wikipedia.givens);
  EXPECT_EQ(walk.hints, static_cast<int>(std::ranges::count(wikipedia.givens, '.')));
  EXPECT_TRUE(walk.techniques.empty());
}

}  // namespace
}  // namespace quilvane
