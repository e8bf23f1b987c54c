// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Rating puzzles by the hardest technique the hints need, and how the
// status line says it.

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>

#include "digit_grid_text.h"
#include "hints/rating.h"
#include "puzzles.h"

namespace quilvane {
namespace {

struct RatingCase {
  const char* name;
  std::string puzzle;
  std::optional<std::string> text;  // nothing: the puzzle gets no rating
};

void PrintTo(const RatingCase& c, std::ostream* out) { *out << c.name; }

class Rating : public testing::TestWithParam<RatingCase> {};

TEST_P(Rating, NamesTheHardestStep) {
  const RatingCase& c = GetParam();
  const std::optional<PuzzleRating> rating = RateByHints(testing_grids::GridFromText(c.puzzle));
  ASSERT_EQ(rating.has_value(), c.text.has_value());
  if (!rating) return;
  EXPECT_EQ(RatingText(*rating), *c.text);
  // The hardest technique was used, and nothing past it.
  const int steps = std::accumulate(rating->uses.begin(), rating->uses.end(), 0);
  if (rating->hardest) {
    EXPECT_GT(rating->uses[static_cast<int>(*rating->hardest)], 0);
    for (int k = static_cast<int>(*rating->hardest) + 1; k < kTechniqueCount; ++k) EXPECT_EQ(rating->uses[k], 0);
  } else if (rating->difficulty == Difficulty::Easy) {
    EXPECT_EQ(steps, 0);
  }
}

// Lines of ../shared/puzzle-sets, by file and line, and the puzzle table's
// own puzzles.
INSTANTIATE_TEST_SUITE_P(
    Puzzles, Rating,
    testing::Values(
        RatingCase{"Singles", PuzzleNamed("wikipedia_example").givens, "Easy: singles are enough"},
        // sudoku17_sample3072 line 6
        RatingCase{"Pointing", ".......21...3.6......8.....4...1.6.....7..3..2............9..4.53........86......",
                   "Medium: needs a pointing pair"},
        // top1465 line 339
        RatingCase{"XWing", "2..6.34..17.....9............64....59...................53..6...8..7..1.....1....",
                   "Hard: needs an X-Wing"},
        // top1465 line 93
        RatingCase{"Colouring", "1.37....5...6.4...8...........81.....9....7...6.....9..2....4..5...3...........2.",
                   "Hard: needs simple colouring"},
        // top1465 line 71
        RatingCase{"Rectangle", "4.1.6....3.....2........8..15.2.....6......1....9......2.7.8..........43.7.......",
                   "Hard: needs a unique rectangle"},
        // top1465 line 65
        RatingCase{"AlsXz", "..3...67.5.....3...4.......6..3......8......4...7....12......5.....98.......41...",
                   "Expert: needs an ALS-XZ"},
        // top1465 line 1
        RatingCase{"ForcingChain", "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........",
                   "Expert: needs a forcing chain"},
        RatingCase{"BeyondTheHints", PuzzleNamed("ai_escargot").givens, "Beyond the hints: needs a guess"},
        RatingCase{"TwoSolutions", PuzzleNamed("multi_murty_two_solutions").givens, std::nullopt},
        RatingCase{"NoSolution", PuzzleNamed("unsolvable_wikipedia_plus1").givens, std::nullopt},
        RatingCase{"Empty", std::string(81, '.'), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quilvane
