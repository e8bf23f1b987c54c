// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Tests of FindHint's judgement order and wording.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "digit_grid_text.h"
#include "hints/hint.h"
#include "hints/technique_hint.h"
#include "puzzles.h"
#include "technique_check.h"

namespace quilvane {
namespace {

constexpr const char* kNoSolution = "This puzzle has no solution";
constexpr const char* kManySolutions = "This puzzle has more than one solution, so no hint can be sure";
constexpr const char* kComplete = "The grid is complete: every number is right";

constexpr int Cell(int row, int column) { return IndexOf(row - 1, column - 1); }

// The puzzle's digits as locked givens.
HintGrid Givens(const std::string& text) {
  HintGrid grid;
  const DigitGrid digits = testing_grids::GridFromText(text);
  for (int cell = 0; cell < kCellCount; ++cell) {
    grid.values[cell] = digits[cell];
    grid.given[cell] = digits[cell] != 0;
  }
  return grid;
}

// The same digits typed as entries, nothing locked.
HintGrid EntriesOnly(const std::string& text) {
  HintGrid grid = Givens(text);
  grid.given.reset();
  return grid;
}

HintGrid With(HintGrid grid, int cell, int value, bool given = false) {
  grid.values[cell] = value;
  grid.given[cell] = given;
  return grid;
}

// Every empty cell filled from the solution as an entry.
HintGrid Filled(HintGrid grid, const std::string& solution) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (grid.values[cell] == 0) grid.values[cell] = solution[cell] - '0';
  }
  return grid;
}

struct JudgementCase {
  const char* name;
  HintGrid grid;
  std::string text;
  std::vector<int> highlight;
  std::optional<Placement> placement;
  bool reveals = false;  // tells a digit of the solution: a game helped so far has no best time
};

void PrintTo(const JudgementCase& c, std::ostream* out) { *out << c.name; }

class Judgement : public testing::TestWithParam<JudgementCase> {};

TEST_P(Judgement, SaysWhatComesFirst) {
  const JudgementCase& c = GetParam();
  const Hint hint = FindHint(c.grid);
  EXPECT_EQ(hint.text, c.text);
  EXPECT_EQ(hint.highlight, c.highlight);
  EXPECT_EQ(hint.placement, c.placement);
  EXPECT_EQ(hint.reveals, c.reveals);
  EXPECT_TRUE(hint.eliminations.empty());
}

// wikipedia_example: solution row 1 is 534678912, row 5 426853791, row 9
// 345286179; row 1, columns 3 and 4 and row 9, column 1 are empty.
std::vector<JudgementCase> JudgementCases() {
  const Puzzle wikipedia = PuzzleNamed("wikipedia_example");
  const HintGrid puzzle = Givens(wikipedia.givens);
  const HintGrid twoSolutions = Givens(PuzzleNamed("multi_murty_two_solutions").givens);
  const HintGrid noSolution = Givens(PuzzleNamed("unsolvable_wikipedia_plus1").givens);
  return {
      // The puzzle itself, before any entry.
      {"GivenTwelve", With(puzzle, Cell(1, 3), 12, true), kNoSolution, {Cell(1, 3)}, {}},
      {"LockedCellReadingZero", With(puzzle, Cell(1, 3), 0, true), kNoSolution, {Cell(1, 3)}, {}},
      {"RepeatedGivens", With(puzzle, Cell(1, 3), 5, true), kNoSolution, {Cell(1, 1), Cell(1, 3)}, {}},
      {"UnsolvablePuzzle", noSolution, kNoSolution, {}, {}},
      {"UnsolvableBeforeAWrongEntry", With(noSolution, Cell(1, 3), 9), kNoSolution, {}, {}},
      {"TwoSolutions", twoSolutions, kManySolutions, {}, {}},
      {"TwoSolutionsBeforeAWrongEntry", With(twoSolutions, Cell(1, 2), 9), kManySolutions, {}, {}},
      {"NothingAtAll", HintGrid{}, kManySolutions, {}, {}},
      // Entries against the solution: the first in index order.
      {"FirstWrongEntryInIndexOrder", With(With(With(puzzle, Cell(1, 3), 4), Cell(1, 4), 9), Cell(9, 1), 12),
       "Row 1, column 4 holds 9, but the solution has 6 there", {Cell(1, 4)}, Placement{Cell(1, 4), 6}, true},
      {"EntryOutOfRange", With(puzzle, Cell(9, 1), 12), "Row 9, column 1 holds 12, but the solution has 3 there",
       {Cell(9, 1)}, Placement{Cell(9, 1), 3}, true},
      {"NegativeEntry", With(puzzle, Cell(5, 2), -3), "Row 5, column 2 holds -3, but the solution has 2 there",
       {Cell(5, 2)}, Placement{Cell(5, 2), 2}, true},
      {"WrongEntryInAFullGrid", With(Filled(puzzle, wikipedia.result), Cell(5, 5), 7),
       "Row 5, column 5 holds 7, but the solution has 5 there", {Cell(5, 5)}, Placement{Cell(5, 5), 5}, true},
      // Complete, with givens or with entries alone.
      {"Complete", Filled(puzzle, wikipedia.result), kComplete, {}, {}},
      {"CompleteFromEntriesAlone", EntriesOnly(wikipedia.result), kComplete, {}, {}},
  };
}

INSTANTIATE_TEST_SUITE_P(Cases, Judgement, testing::ValuesIn(JudgementCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Every candidate the values allow, worked out apart from the hints
// (technique_check.h), as Fill In All Marks writes them.
HintGrid Marked(HintGrid grid) {
  DigitGrid digits{};
  for (int cell = 0; cell < kCellCount; ++cell) digits[cell] = static_cast<std::uint8_t>(grid.values[cell]);
  const auto options = testing_grids::OptionsOf(digits);
  for (int cell = 0; cell < kCellCount; ++cell) {
    for (int digit = 1; digit <= 9; ++digit) {
      if (grid.values[cell] == 0 && options[cell][digit]) grid.marks[cell] |= DigitBit(digit);
    }
  }
  grid.hasMarks = true;
  return grid;
}

HintGrid WithMarks(HintGrid grid, int cell, std::initializer_list<int> digits) {
  grid.marks[cell] = 0;
  for (const int digit : digits) grid.marks[cell] |= DigitBit(digit);
  return grid;
}

struct MarksCase {
  const char* name;
  HintGrid grid;
  std::string text;
  std::vector<int> highlight;
  std::optional<Placement> placement;
  std::vector<Elimination> eliminations;
  std::optional<Placement> missingMark;
  bool reveals = false;
};

void PrintTo(const MarksCase& c, std::ostream* out) { *out << c.name; }

class MarksJudgement : public testing::TestWithParam<MarksCase> {};

TEST_P(MarksJudgement, SaysWhatComesFirst) {
  const MarksCase& c = GetParam();
  const Hint hint = FindHint(c.grid);
  EXPECT_EQ(hint.text, c.text);
  EXPECT_EQ(hint.highlight, c.highlight);
  EXPECT_EQ(hint.placement, c.placement);
  EXPECT_EQ(hint.eliminations, c.eliminations);
  EXPECT_EQ(hint.missingMark, c.missingMark);
  EXPECT_EQ(hint.reveals, c.reveals);
  EXPECT_FALSE(hint.offersMarks);
}

// wikipedia_example: row 5, column 5 sees every digit but 5, its first
// naked single; the solution's row 1 is 534678912, so row 1, column 3 (the
// candidates 1, 2 and 4) is 4, and the given 5 of row 1, column 1 sees it.
std::vector<MarksCase> MarksCases() {
  const HintGrid puzzle = Givens(PuzzleNamed("wikipedia_example").givens);
  const HintGrid marked = Marked(puzzle);
  const HintGrid missing = WithMarks(marked, Cell(1, 3), {1, 2});
  const char* const kFromPeers =
      "Row 5, column 5 can only be 5: every other number is in its row, column or box (naked single)";
  return {
      {"NoMarksAtAll", puzzle, kFromPeers, {Cell(5, 5)}, Placement{Cell(5, 5), 5}, {}, {}},
      {"FilledInMarks", marked, "Row 5, column 5 can only be 5: it has no other mark (naked single)", {Cell(5, 5)},
       Placement{Cell(5, 5), 5}, {}, {}},
      // A cell without marks among marked ones holds what its peers allow.
      {"UnmarkedCellAmongMarks", WithMarks(marked, Cell(5, 5), {}), kFromPeers, {Cell(5, 5)},
       Placement{Cell(5, 5), 5}, {}, {}},
      {"MissingMark", missing, "Row 1, column 3 has no mark 4, but the solution has 4 there", {Cell(1, 3)}, {}, {},
       Placement{Cell(1, 3), 4}, true},
      {"WrongEntryBeforeAMissingMark", With(missing, Cell(9, 1), 12),
       "Row 9, column 1 holds 12, but the solution has 3 there", {Cell(9, 1)}, Placement{Cell(9, 1), 3}, {}, {},
       true},
      {"MissingMarkBeforeALeftover", WithMarks(marked, Cell(1, 3), {1, 2, 5}),
       "Row 1, column 3 has no mark 4, but the solution has 4 there", {Cell(1, 3)}, {}, {},
       Placement{Cell(1, 3), 4}, true},
      {"LeftoverMark", WithMarks(marked, Cell(1, 3), {1, 2, 4, 5}),
       "Row 1, column 1 holds 5, so row 1, column 3, which sees it, cannot be 5", {Cell(1, 1), Cell(1, 3)}, {},
       {{Cell(1, 3), 5}}, {}},
      {"LeftoversInTwoCells", WithMarks(WithMarks(marked, Cell(1, 3), {1, 2, 4, 5}), Cell(2, 2), {2, 4, 5, 7}),
       "Row 1, column 1 holds 5, so row 1, column 3; row 2, column 2, which see it, cannot be 5",
       {Cell(1, 1), Cell(1, 3), Cell(2, 2)}, {}, {{Cell(1, 3), 5}, {Cell(2, 2), 5}}, {}},
  };
}

INSTANTIATE_TEST_SUITE_P(Cases, MarksJudgement, testing::ValuesIn(MarksCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// With no marks and no single, the hint names the technique that comes
// next and offers the marks: a pointing pair in box 3 (technique_hint_test).
TEST(FindHint, WithoutMarksOrASingleOffersTheMarks) {
  const Hint hint = FindHint(
      Givens("..87...3.7.....6.45....217.3.6......9.7..1...4........8....73416...38927.73.4.8.."));
  EXPECT_EQ(hint.text,
            "No single is left: the next step needs a pointing pair; fill in the marks (Edit > Fill In All Marks) to "
            "see it");
  EXPECT_TRUE(hint.offersMarks);
  EXPECT_EQ(hint.steps, std::vector{Technique::Pointing});
  EXPECT_FALSE(hint.placement.has_value());
  EXPECT_TRUE(hint.eliminations.empty());
  EXPECT_TRUE(hint.highlight.empty());
  EXPECT_FALSE(hint.reveals);
}

// With a sound grid FindHint says what the technique finder says, whether
// the puzzle is locked or only typed in.
TEST(FindHint, SoundGridGetsTheTechniqueHint) {
  const Puzzle wikipedia = PuzzleNamed("wikipedia_example");
  const HintGrid withEntry = With(Givens(wikipedia.givens), Cell(1, 3), 4);
  for (const HintGrid& grid : {withEntry, EntriesOnly(wikipedia.givens)}) {
    const std::optional<Hint> technique = FindTechniqueHint(grid.values);
    ASSERT_TRUE(technique.has_value());
    const Hint hint = FindHint(grid);
    EXPECT_EQ(hint.text, technique->text);
    EXPECT_EQ(hint.placement, technique->placement);
    EXPECT_EQ(hint.highlight, technique->highlight);
    EXPECT_FALSE(hint.reveals);
  }
}

// platinum_blonde after its one hidden single (row 9, column 3 is 5): the
// techniques are stuck, so the solution's digit for the empty cell with the
// fewest candidates, the first such in index order.
TEST(FindHint, StuckTechniquesFallBackOnTheSolution) {
  const Puzzle platinum = PuzzleNamed("platinum_blonde");
  const HintGrid grid = With(Givens(platinum.givens), Cell(9, 3), 5);
  ASSERT_FALSE(FindTechniqueHint(grid.values).has_value());

  DigitGrid digits{};
  for (int cell = 0; cell < kCellCount; ++cell) digits[cell] = static_cast<std::uint8_t>(grid.values[cell]);
  const auto options = testing_grids::OptionsOf(digits);
  int best = -1;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (digits[cell] == 0 && (best < 0 || options[cell].count() < options[best].count())) best = cell;
  }
  const int digit = platinum.result[best] - '0';
  const Hint hint = FindHint(grid);
  EXPECT_EQ(hint.text, "No simple step is left: row " + std::to_string(RowOf(best) + 1) + ", column " +
                           std::to_string(ColumnOf(best) + 1) + " is " + std::to_string(digit));
  EXPECT_EQ(hint.placement, (Placement{best, digit}));
  EXPECT_EQ(hint.highlight, std::vector<int>{best});
  EXPECT_TRUE(hint.reveals);
}

}  // namespace
}  // namespace quilvane
