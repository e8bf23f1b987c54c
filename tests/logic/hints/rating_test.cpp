// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Rating puzzles by the hardest technique the hints need, and how the
// status line says it.

#include <gtest/gtest.h>

#include <numeric>
#include <optional>
#include <string>
#include <vector>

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
  } else if (!rating->beyondHints) {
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
        // top1465 line 101
        RatingCase{"FinnedXWing", ".2.....8.....4.6......1.....3.2.74..1.....5.....8.....2..3...7.4.5......6........",
                   "Hard: needs a finned X-Wing"},
        // top1465 line 65
        RatingCase{"Aic", "..3...67.5.....3...4.......6..3......8......4...7....12......5.....98.......41...",
                   "Expert: needs an alternating inference chain"},
        // top1465 line 39
        RatingCase{"AlsXz", "......41.9..3.....3...5.....48..7..........52.1.......6..2....5.7....8......9....",
                   "Expert: needs an ALS-XZ"},
        // top1465 line 1
        RatingCase{"KrakenFish", "4...3.......6..8..........1....5..9..8....6...7.2........1.27..5.3....4.9........",
                   "Expert: needs a Kraken fish"},
        // top1465 line 52
        RatingCase{"ForcingChain", "....3..715..4.2............2..6..4...38.7..............7..8..1.6..5..2...........",
                   "Expert: needs a forcing chain"},
        RatingCase{"BeyondTheHints", PuzzleNamed("ai_escargot").givens, "Beyond the hints: needs a guess"},
        RatingCase{"TwoSolutions", PuzzleNamed("multi_murty_two_solutions").givens, std::nullopt},
        RatingCase{"NoSolution", PuzzleNamed("unsolvable_wikipedia_plus1").givens, std::nullopt},
        RatingCase{"Empty", std::string(81, '.'), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// One scale: Easy needs singles only, and the levels above take the
// techniques in their order of search, each technique at one level.
TEST(Levels, TakeEveryTechniqueOnceInOrder) {
  EXPECT_TRUE(TechniquesOf(Level::Easy).empty());
  std::vector<Technique> all;
  for (const Level level : kLevels) {
    for (const Technique technique : TechniquesOf(level)) {
      EXPECT_EQ(LevelOf(technique), level) << TechniqueName(technique);
      all.push_back(technique);
    }
  }
  ASSERT_EQ(all.size(), static_cast<std::size_t>(kTechniqueCount));
  for (int k = 0; k < kTechniqueCount; ++k) EXPECT_EQ(all[k], static_cast<Technique>(k));
  EXPECT_EQ(TechniquesOf(Level::Medium).front(), Technique::Pointing);
  EXPECT_EQ(TechniquesOf(Level::Hard).front(), Technique::HiddenTriple);
  EXPECT_EQ(TechniquesOf(Level::Expert).back(), Technique::ForcingChain);
}

// A rating that tries nothing past a ceiling: below the puzzle's hardest
// technique it gets stuck, at or above it the rating is the full one's.
TEST(RateWithin, StopsAtItsCeiling) {
  // top1465 line 339, which needs an X-Wing.
  const DigitGrid puzzle =
      testing_grids::GridFromText("2..6.34..17.....9............64....59...................53..6...8..7..1.....1....");
  const std::optional<PuzzleRating> full = RateByHints(puzzle);
  ASSERT_TRUE(full.has_value());
  ASSERT_EQ(full->hardest, Technique::XWing);
  EXPECT_TRUE(RateWithin(puzzle, Technique::HiddenQuad).beyondHints);
  for (const Technique ceiling : {Technique::XWing, Technique::FinnedXWing, Technique::ForcingChain}) {
    const PuzzleRating within = RateWithin(puzzle, ceiling);
    EXPECT_FALSE(within.beyondHints);
    EXPECT_EQ(within.hardest, Technique::XWing);
    EXPECT_EQ(within.uses, full->uses);
  }
}

}  // namespace
}  // namespace quilvane
