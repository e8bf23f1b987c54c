// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// A table of small grids per technique, each needing it, with the hint expected.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cells/candidates.h"
#include "digit_grid_text.h"
#include "hints/step_building.h"
#include "hints/technique_hint.h"
#include "solving/solution_count.h"
#include "technique_check.h"

namespace quilvane {
namespace {

using testing_grids::GridFromText;
using testing_grids::Level;
using testing_grids::SimplerFindings;

// 1-based, as the hint texts count.
constexpr int Cell(int row, int column) { return IndexOf(row - 1, column - 1); }

std::array<int, kCellCount> ValuesOf(const DigitGrid& grid) {
  std::array<int, kCellCount> values{};
  for (int cell = 0; cell < kCellCount; ++cell) values[cell] = grid[cell];
  return values;
}

DigitGrid With(DigitGrid grid, int cell, int digit) {
  grid[cell] = static_cast<std::uint8_t>(digit);
  return grid;
}

struct TechniqueCase {
  const char* name;
  Level level;
  const char* grid;  // 81 cells, '.' empty
  const char* text;  // the hint: one step
  std::vector<Elimination> eliminations;
  std::vector<int> highlight;
  // With the step's eliminations applied, as marks: the hints that follow,
  // each applied in turn, the last placing the digit the step leads to.
  std::vector<const char*> then;
  Placement placement;
};

void PrintTo(const TechniqueCase& c, std::ostream* out) { *out << c.name; }

class TechniqueHint : public testing::TestWithParam<TechniqueCase> {};

// Simpler techniques are checked apart from the finder (technique_check.h).
TEST_P(TechniqueHint, GridNeedsThisTechnique) {
  EXPECT_EQ(SimplerFindings(GridFromText(GetParam().grid), GetParam().level), std::vector<std::string>{});
}

// One step and nothing more: a single places its digit; an elimination
// places nothing, and the single it leads to is the next hint's, on the
// candidates it leaves.
TEST_P(TechniqueHint, NamesTheExpectedStep) {
  const TechniqueCase& c = GetParam();
  const std::optional<Hint> hint = FindTechniqueHint(ValuesOf(GridFromText(c.grid)));
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->text, c.text);
  EXPECT_EQ(hint->eliminations, c.eliminations);
  EXPECT_EQ(hint->highlight, c.highlight);
  if (c.then.empty()) {
    EXPECT_EQ(hint->placement, c.placement);
    return;
  }
  EXPECT_FALSE(hint->placement.has_value());
  CandidateGrid marks = CandidatesOf(ValuesOf(GridFromText(c.grid))).value();
  RemoveCandidates(marks, hint->eliminations);
  CellSet marked;
  marked.set();
  std::optional<Hint> next;
  for (const char* text : c.then) {
    next = FindStepHint(marks, marked);
    ASSERT_TRUE(next.has_value()) << text;
    EXPECT_EQ(next->text, text);
    RemoveCandidates(marks, next->eliminations);
  }
  EXPECT_EQ(next->placement, c.placement);
}

// Holds in every solution: any other digit in the placed cell, or any
// eliminated digit, leaves none. (The singles' grids have many solutions.)
TEST_P(TechniqueHint, EveryClaimHoldsInEverySolution) {
  const TechniqueCase& c = GetParam();
  const DigitGrid grid = GridFromText(c.grid);
  ASSERT_NE(CountSolutions(grid), SolutionCount::None);
  for (int digit = 1; digit <= 9; ++digit) {
    if (digit == c.placement.digit) continue;
    EXPECT_EQ(CountSolutions(With(grid, c.placement.cell, digit)), SolutionCount::None) << digit;
  }
  for (const Elimination& gone : c.eliminations) {
    EXPECT_EQ(CountSolutions(With(grid, gone.cell, gone.digit)), SolutionCount::None) << gone.cell;
  }
}

// The singles' grids are built by hand. The elimination grids are states
// reached in real puzzles by filling singles until none was left; each
// pattern and the single it leads to were checked by hand on the candidates.
INSTANTIATE_TEST_SUITE_P(
    Singles, TechniqueHint,
    testing::Values(
        // Row 1 holds 1..4 and column 9 holds 5..8.
        TechniqueCase{"Naked", Level::NakedSingle,
                      "1234....." "........5" "........6" "........7" "........8"
                      "........." "........." "........." ".........",
                      "Row 1, column 9 can only be 9: every other number is in its row, column or box (naked single)",
                      {}, {Cell(1, 9)}, {}, {Cell(1, 9), 9}},
        // The 5s in rows 2 and 3 and columns 1 and 2 leave box 1 one place.
        TechniqueCase{"HiddenInBox", Level::BoxHiddenSingle,
                      "........." "....5...." ".......5." "........." "5........"
                      "........." "........." ".5......." ".........",
                      "In box 1, the digit 5 can only go in row 1, column 3 (hidden single)", {}, {Cell(1, 3)}, {},
                      {Cell(1, 3), 5}},
        // Row 1: columns 1-3 filled, box 2 has a 7, columns 7 and 8 have 7s;
        // box 3 still has row 3, column 9 for it.
        TechniqueCase{"HiddenInRow", Level::RowHiddenSingle,
                      "123......" "....7...." "........." "......7.." "........."
                      "........." ".......7." "........." ".........",
                      "In row 1, the digit 7 can only go in column 9 (hidden single)", {}, {Cell(1, 9)}, {},
                      {Cell(1, 9), 7}},
        // The same grid transposed.
        TechniqueCase{"HiddenInColumn", Level::ColumnHiddenSingle,
                      "1........" "2........" "3........" "........." ".7......."
                      "........." "...7....." "......7.." ".........",
                      "In column 1, the digit 7 can only go in row 9 (hidden single)", {}, {Cell(9, 1)}, {},
                      {Cell(9, 1), 7}}),
    [](const auto& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    Eliminations, TechniqueHint,
    testing::Values(
        TechniqueCase{"PointingPairInRow", Level::Pointing,
                      "..87...3.7.....6.45....217.3.6......9.7..1...4........8....73416...38927.73.4.8..",
                      "In box 3, the digit 2 can only go in row 1, so row 1, columns 1 and 2 cannot be 2 "
                      "(pointing pair)",
                      {{Cell(1, 1), 2}, {Cell(1, 2), 2}}, {Cell(1, 1), Cell(1, 2), Cell(1, 7), Cell(1, 9)},
                      {"Row 1, column 1 can only be 1: it has no other mark (naked single)"}, {Cell(1, 1), 1}},
        TechniqueCase{"PointingTripleInColumn", Level::Pointing,
                      ".3...9.....97623.8...835....6........7...652..2....63.....8724.2.16.4..3784.....6",
                      "In box 4, the digit 4 can only go in column 1, so column 1, rows 1, 2 and 3 cannot be 4 "
                      "(pointing triple)",
                      {{Cell(1, 1), 4}, {Cell(2, 1), 4}, {Cell(3, 1), 4}},
                      {Cell(1, 1), Cell(2, 1), Cell(3, 1), Cell(4, 1), Cell(5, 1), Cell(6, 1)},
                      {"In row 2, the digit 4 can only go in column 2 (hidden single)"}, {Cell(2, 2), 4}},
        TechniqueCase{"BoxLineInRow", Level::BoxLine,
                      ".2.....79...9..4.131947........356...3..4......1.69..71.....8538573.4.....358.7.4",
                      "In row 3, the digit 5 can only go in box 3, so row 1, column 7 cannot be 5 (box-line "
                      "reduction)",
                      {{Cell(1, 7), 5}}, {Cell(1, 7), Cell(3, 7), Cell(3, 9)},
                      {"Row 1, column 7 can only be 3: it has no other mark (naked single)"}, {Cell(1, 7), 3}},
        TechniqueCase{"BoxLineInColumn", Level::BoxLine,
                      "..2147.564..925.7.7.538642..746.251....41.7.2.2.75...46438712952.9564.37..72..64.",
                      "In column 8, the digit 8 can only go in box 6, so row 4, column 9; row 6, column 7 cannot "
                      "be 8 (box-line reduction)",
                      {{Cell(4, 9), 8}, {Cell(6, 7), 8}}, {Cell(4, 9), Cell(5, 8), Cell(6, 7), Cell(6, 8)},
                      {"In row 4, the digit 8 can only go in column 1 (hidden single)"}, {Cell(4, 1), 8}},
        TechniqueCase{"NakedPairInRow", Level::NakedPair,
                      "3...65.....58.7.4.....492...3...6.78....784...7.4..9.6.9...47...2.7...9.7.169....",
                      "In row 1, columns 7 and 8 can only be 1 or 8, so columns 2, 3, 4 and 9 cannot be 1 or 8 "
                      "(naked pair)",
                      {{Cell(1, 2), 1}, {Cell(1, 2), 8}, {Cell(1, 3), 8}, {Cell(1, 4), 1}, {Cell(1, 9), 1}},
                      {Cell(1, 2), Cell(1, 3), Cell(1, 4), Cell(1, 7), Cell(1, 8), Cell(1, 9)},
                      {"Row 1, column 2 can only be 4: it has no other mark (naked single)"}, {Cell(1, 2), 4}},
        TechniqueCase{"NakedPairInColumn", Level::NakedPair,
                      ".9..2....3.2......5..91.6......86......3594.1...27....2..79.316.398....5..7.32894",
                      "In column 6, rows 6 and 8 can only be 1 or 4, so rows 1, 2, 3 and 7 cannot be 1 or 4 "
                      "(naked pair)",
                      {{Cell(1, 6), 4}, {Cell(2, 6), 4}, {Cell(3, 6), 4}, {Cell(7, 6), 4}},
                      {Cell(1, 6), Cell(2, 6), Cell(3, 6), Cell(6, 6), Cell(7, 6), Cell(8, 6)},
                      {"Row 7, column 6 can only be 5: it has no other mark (naked single)"}, {Cell(7, 6), 5}},
        TechniqueCase{"NakedPairInBox", Level::NakedPair,
                      "139482576.42..9381.851..4294....8215251.476.88.....7.43..8.59429.8.6415.5.4...86.",
                      "In box 5, the cells row 4, column 5; row 5, column 4 can only be 3 or 9, so row 4, column "
                      "4; row 6, columns 4, 5 and 6 cannot be 3 or 9 (naked pair)",
                      {{Cell(4, 4), 3}, {Cell(4, 4), 9}, {Cell(6, 4), 3}, {Cell(6, 4), 9}, {Cell(6, 5), 3},
                       {Cell(6, 5), 9}, {Cell(6, 6), 3}},
                      {Cell(4, 4), Cell(4, 5), Cell(5, 4), Cell(6, 4), Cell(6, 5), Cell(6, 6)},
                      {"Row 4, column 4 can only be 6: it has no other mark (naked single)"}, {Cell(4, 4), 6}},
        TechniqueCase{"HiddenPairInRow", Level::HiddenPair,
                      "172...8..3.4...1..8...3...4.....24.6...7...5..1.6...8...1...6.....89...7.4...53..",
                      "In row 8, the digits 1 and 4 can only go in columns 6 and 8, so those cells cannot be 2, 3 "
                      "or 6 (hidden pair)",
                      {{Cell(8, 6), 3}, {Cell(8, 6), 6}, {Cell(8, 8), 2}}, {Cell(8, 6), Cell(8, 8)},
                      {"In box 8, the digit 6 can only go in row 9, column 5 (hidden single)"}, {Cell(9, 5), 6}},
        TechniqueCase{"HiddenPairInColumn", Level::HiddenPair,
                      "..9...27...1....6576..38419.........12..4....6.8....3..87..29..91.78..2....9...8.",
                      "In column 2, the digits 7 and 9 can only go in rows 4 and 6, so those cells cannot be 3, 4 "
                      "or 5 (hidden pair)",
                      {{Cell(4, 2), 3}, {Cell(4, 2), 4}, {Cell(4, 2), 5}, {Cell(6, 2), 4}, {Cell(6, 2), 5}},
                      {Cell(4, 2), Cell(6, 2)},
                      {"In row 6, the digit 4 can only go in column 9 (hidden single)"}, {Cell(6, 9), 4}},
        TechniqueCase{"HiddenPairInBox", Level::HiddenPair,
                      "...165......489..1.19327.842..7..9.......3....8.592..6.6.251.....4.7..35....347..",
                      "In box 9, the digits 1 and 6 can only go in row 8, column 7; row 9, column 8, so those "
                      "cells cannot be 2, 8 or 9 (hidden pair)",
                      {{Cell(8, 7), 2}, {Cell(8, 7), 8}, {Cell(9, 8), 2}, {Cell(9, 8), 9}}, {Cell(8, 7), Cell(9, 8)},
                      {"In box 9, the digit 2 can only go in row 9, column 9 (hidden single)"}, {Cell(9, 9), 2}},
        // No elimination leads straight to a single here: the hint gives
        // the first, and the next hint a second, which does.
        TechniqueCase{"ChainOfTwo", Level::Pointing,
                      "..1.4.6.......924.4.728.5..9527143868439....2..6832459..4.2...5...4......3...8.24",
                      "In box 1, the digit 9 can only go in column 2, so column 2, rows 7 and 8 cannot be 9 "
                      "(pointing pair)",
                      {{Cell(7, 2), 9}, {Cell(8, 2), 9}}, {Cell(1, 2), Cell(3, 2), Cell(7, 2), Cell(8, 2)},
                      {"In box 3, the digit 9 can only go in column 8, so column 8, rows 7 and 8 cannot be 9 "
                       "(pointing pair)",
                       "In row 7, the digit 9 can only go in column 7 (hidden single)"},
                      {Cell(7, 7), 9}}),
    [](const auto& info) { return std::string(info.param.name); });

struct NoHintCase {
  const char* name;
  std::array<int, kCellCount> values;
};

void PrintTo(const NoHintCase& c, std::ostream* out) { *out << c.name; }

std::array<int, kCellCount> ValuesOf(const char* text) { return ValuesOf(GridFromText(text)); }

std::array<int, kCellCount> Changed(std::array<int, kCellCount> values, int cell, int value) {
  values[cell] = value;
  return values;
}

// The naked single grid above, spoilt in each way the finder must refuse,
// and grids where it finds nothing to say.
const char* const kNakedSingleGrid =
    "1234....." "........5" "........6" "........7" "........8" "........." "........." "........." ".........";

class NoTechniqueHint : public testing::TestWithParam<NoHintCase> {};

TEST_P(NoTechniqueHint, GivesNothing) { EXPECT_FALSE(FindTechniqueHint(GetParam().values).has_value()); }

INSTANTIATE_TEST_SUITE_P(
    Cases, NoTechniqueHint,
    testing::Values(
        NoHintCase{"ValueTwelve", Changed(ValuesOf(kNakedSingleGrid), Cell(9, 9), 12)},
        NoHintCase{"NegativeValue", Changed(ValuesOf(kNakedSingleGrid), Cell(9, 9), -1)},
        NoHintCase{"RepeatInColumn", Changed(ValuesOf(kNakedSingleGrid), Cell(9, 1), 1)},
        // Row 9, column 9 sees 1..9, so the naked single in row 1 is not said.
        NoHintCase{"CellWithoutCandidates",
                   ValuesOf("1234....." "........5" "........6" "........7" "........8"
                            "........." "........." "......9.." "....1234.")},
        NoHintCase{"FullGrid", ValuesOf("534678912672195348198342567859761423426853791713924856961537284287419635"
                                        "345286179")},
        // platinum_blonde after its one hidden single: the techniques are stuck.
        NoHintCase{"Stuck", ValuesOf(".......12........3..23..4....18....5.6..7.8.......9.....85.....9...4.5..475..6...")}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quilvane
