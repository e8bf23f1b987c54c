// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The techniques past the hidden pair, one table of grids each: what each
// finds, how the hint says it, that every elimination holds in the puzzle's
// one solution, and that the grid needs that technique.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cells/candidates.h"
#include "digit_grid_text.h"
#include "hints/forcing_chains.h"
#include "hints/step_building.h"
#include "hints/technique_hint.h"
#include "hints/technique_list.h"
#include "solving/solution_count.h"
#include "technique_check.h"
#include "technique_positions.h"

namespace quilvane {
namespace {

using testing_grids::Cell;
using testing_grids::GridFromText;
using testing_grids::Level;
using testing_grids::SimplerFindings;

struct AdvancedCase {
  const char* name;
  Technique technique;
  const char* grid;                   // 81 cells, '.' empty: a position met walking a public puzzle
  std::vector<Elimination> removed;   // what earlier steps had ruled out, when not just the values
  const char* text;                   // what the hint says of the step
  std::vector<Elimination> eliminations;
  std::vector<int> pattern;           // in the order the step reads them
};

void PrintTo(const AdvancedCase& c, std::ostream* out) { *out << c.name; }

CandidateGrid CandidatesOfCase(const AdvancedCase& c) { return testing_grids::CandidatesFromText(c.grid, c.removed); }

testing_grids::Removed RemovedOf(const AdvancedCase& c) {
  testing_grids::Removed removed;
  for (const Elimination& gone : c.removed) removed.push_back({gone.cell, gone.digit});
  return removed;
}

constexpr const char* kRectangleTypeOne =
    ".843.5....52946...6938.1.54367514.2.529738146418269.7.94615..8723568749187149....";

class AdvancedTechnique : public testing::TestWithParam<AdvancedCase> {};

// The basic techniques are checked apart from the finder (technique_check.h);
// those between the hidden pair and this one, by the list itself.
TEST_P(AdvancedTechnique, GridNeedsThisTechnique) {
  const AdvancedCase& c = GetParam();
  EXPECT_EQ(SimplerFindings(GridFromText(c.grid), Level::Beyond, RemovedOf(c)), std::vector<std::string>{});
  const std::vector<EliminationStep> steps = FindStepOfEachTechnique(CandidatesOfCase(c), {.unique = true});
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front().technique, c.technique) << StepText(steps.front());
}

TEST_P(AdvancedTechnique, FindsAndSaysTheStep) {
  const AdvancedCase& c = GetParam();
  const std::optional<EliminationStep> step = FindAdvancedStep(CandidatesOfCase(c), {.unique = true});
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(step->technique, c.technique);
  EXPECT_EQ(StepText(*step), c.text);
  EXPECT_EQ(step->cleared, c.eliminations);
  EXPECT_EQ(step->pattern, c.pattern);
}

// Each grid comes from a puzzle with one solution, and so has one itself:
// an eliminated digit put in its cell leaves none.
TEST_P(AdvancedTechnique, EveryEliminationHoldsInTheSolution) {
  const AdvancedCase& c = GetParam();
  const DigitGrid grid = GridFromText(c.grid);
  ASSERT_EQ(CountSolutions(grid), SolutionCount::One);
  ASSERT_FALSE(c.eliminations.empty());
  for (const Elimination& gone : c.eliminations) {
    EXPECT_EQ(CountSolutions(testing_grids::WithDigit(grid, gone.cell, gone.digit)), SolutionCount::None) << gone.cell;
  }
}

// Positions that need nothing but their values.
class HintFromValues : public testing::TestWithParam<AdvancedCase> {};

// From the values alone the hint names the same step first, rings its
// pattern and the cells that lose a candidate, and goes on to a single.
TEST_P(HintFromValues, NamesTheStepFirst) {
  const AdvancedCase& c = GetParam();
  const DigitGrid digits = GridFromText(c.grid);
  std::array<int, kCellCount> values{};
  for (int cell = 0; cell < kCellCount; ++cell) values[cell] = digits[cell];
  const std::optional<Hint> hint = FindTechniqueHint(values, {.unique = true});
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->text.substr(0, std::string(c.text).size()), c.text);
  EXPECT_EQ(hint->eliminations, c.eliminations);
  EXPECT_EQ(hint->pattern, c.pattern);
  EXPECT_EQ(hint->losing, LosingCells(c.eliminations));
  ASSERT_FALSE(hint->steps.empty());
  EXPECT_EQ(hint->steps.front(), c.technique);
  ASSERT_TRUE(hint->placement.has_value());
  EXPECT_EQ(CountSolutions(testing_grids::WithDigit(digits, hint->placement->cell, hint->placement->digit)), SolutionCount::One);
}

// Positions met walking top95, top1465 and the 17-clue sample with the hints
// (see ../shared/puzzle-sets): the first position of each kind where the
// technique was the first to find anything. Where earlier eliminations had
// to be kept to get there, they are listed.
const std::vector<AdvancedCase>& Positions() {
  static const std::vector<AdvancedCase> positions{
    AdvancedCase{"NakedTriple", Technique::NakedTriple,
                 "....6.3.4.46.379..1.348.5677....68.5...8.....6.83...9...2.9....4....32.9..97..1..",
                 {},
                 "In box 8, row 7, column 4, and row 8, columns 4 and 5 can only be 1, 5 or 6, so row 7, column "
                 "6, and row 9, columns 5 and 6 cannot be 1, 5 or 6 (naked triple)",
                 {{Cell(7, 6), 1}, {Cell(7, 6), 5}, {Cell(9, 5), 5}, {Cell(9, 6), 5}},
                 {Cell(7, 4), Cell(8, 4), Cell(8, 5)}},
    AdvancedCase{"HiddenTriple", Technique::HiddenTriple,
                 ".4.7...6...39............57.......3.2...8.....19...57.6...4...5.5.1......2...6.84",
                 {},
                 "In box 5, 1, 7 and 9 can only go in row 4, columns 5 and 6, and row 5, column 6, so those cells "
                 "cannot be 2, 3, 4, 5 or 6 (hidden triple)",
                 {{Cell(4, 5), 2}, {Cell(4, 5), 5}, {Cell(4, 5), 6}, {Cell(4, 6), 2}, {Cell(4, 6), 4}, {Cell(4, 6), 5}, {Cell(5, 6), 3}, {Cell(5, 6), 4}, {Cell(5, 6), 5}},
                 {Cell(4, 5), Cell(4, 6), Cell(5, 6)}},
    AdvancedCase{"NakedQuad", Technique::NakedQuad,
                 "14.5.....8..49..3..76.21....146..3..6....9..7.....36....1..4.5..6......3..71..2..",
                 {{Cell(1, 3), 2}, {Cell(1, 5), 6}, {Cell(1, 7), 7}, {Cell(2, 7), 5}, {Cell(2, 9), 2}, {Cell(2, 9), 5}, {Cell(3, 1), 5}, {Cell(4, 1), 5}, {Cell(4, 9), 5}, {Cell(5, 5), 5}, {Cell(5, 5), 8}, {Cell(5, 7), 1}, {Cell(5, 7), 8}, {Cell(6, 5), 5}, {Cell(6, 5), 7}, {Cell(6, 5), 8}, {Cell(6, 8), 4}, {Cell(6, 9), 2}, {Cell(6, 9), 8}, {Cell(6, 9), 9}, {Cell(8, 6), 7}, {Cell(8, 8), 4}, {Cell(8, 8), 8}, {Cell(8, 8), 9}, {Cell(9, 6), 6}},
                 "In box 3, row 1, column 7, and row 3, columns 7, 8 and 9 can only be 4, 5, 8 or 9, so row 1, "
                 "columns 8 and 9 cannot be 4, 5, 8 or 9 (naked quad)",
                 {{Cell(1, 8), 8}, {Cell(1, 8), 9}, {Cell(1, 9), 8}, {Cell(1, 9), 9}},
                 {Cell(1, 7), Cell(3, 7), Cell(3, 8), Cell(3, 9)}},
    AdvancedCase{"HiddenQuad", Technique::HiddenQuad,
                 "..6......35..1..6..17..3.5..6...9.4..2.356..8...2..6.........9.672.....3.8....7.6",
                 {{Cell(1, 7), 9}, {Cell(6, 1), 4}, {Cell(6, 2), 4}, {Cell(6, 3), 4}, {Cell(9, 4), 9}, {Cell(9, 5), 9}, {Cell(9, 6), 2}},
                 "In box 8, 2, 3, 6 and 7 can only go in row 7, columns 4, 5 and 6, and row 9, column 5, so those "
                 "cells cannot be 1, 4, 5 or 8 (hidden quad)",
                 {{Cell(7, 4), 1}, {Cell(7, 4), 4}, {Cell(7, 4), 5}, {Cell(7, 4), 8}, {Cell(7, 5), 4}, {Cell(7, 5), 8}, {Cell(7, 6), 1}, {Cell(7, 6), 4}, {Cell(7, 6), 5}, {Cell(7, 6), 8}, {Cell(9, 5), 4}},
                 {Cell(7, 4), Cell(7, 5), Cell(7, 6), Cell(9, 5)}},
    AdvancedCase{"XWingInRows", Technique::XWing,
                 "51.4..8.9....9..1...2..16456..3..4...5..741.6..4.....832.6.87.4.6.....8...8..2.61",
                 {},
                 "X-Wing on 1 in rows 4 and 7, columns 3 and 5: 1 can go nowhere else in those rows, so columns 3 "
                 "and 5 lose it elsewhere: row 6, column 5, and row 8, columns 3 and 5 cannot be 1",
                 {{Cell(6, 5), 1}, {Cell(8, 3), 1}, {Cell(8, 5), 1}},
                 {Cell(4, 3), Cell(4, 5), Cell(7, 3), Cell(7, 5)}},
    AdvancedCase{"XWingInColumns", Technique::XWing,
                 "5..4..8.9....9..1...2..16456..3..4...5..741.6..4.....832.6.87.4.6.....8...8..2.61",
                 {},
                 "X-Wing on 1 in columns 1 and 4, rows 6 and 8: 1 can go nowhere else in those columns, so rows 6 "
                 "and 8 lose it elsewhere: row 6, columns 2 and 5, and row 8, columns 3 and 5 cannot be 1",
                 {{Cell(6, 2), 1}, {Cell(6, 5), 1}, {Cell(8, 3), 1}, {Cell(8, 5), 1}},
                 {Cell(6, 1), Cell(6, 4), Cell(8, 1), Cell(8, 4)}},
    AdvancedCase{"SwordfishInRows", Technique::Swordfish,
                 "...3..5...5..1..3...7..4..12.....4...6..9......1..6..28..7..2..79..8..5...5..9..7",
                 {},
                 "Swordfish on 2 in rows 2, 5 and 8, columns 3, 4 and 6: 2 can go nowhere else in those rows, so "
                 "columns 3, 4 and 6 lose it elsewhere: row 1, columns 3 and 6, row 3, column 4, and row 9, "
                 "column 4 cannot be 2",
                 {{Cell(1, 3), 2}, {Cell(1, 6), 2}, {Cell(3, 4), 2}, {Cell(9, 4), 2}},
                 {Cell(2, 3), Cell(2, 4), Cell(2, 6), Cell(5, 4), Cell(5, 6), Cell(8, 3), Cell(8, 4), Cell(8, 6)}},
    AdvancedCase{"SwordfishInColumns", Technique::Swordfish,
                 ".4.3..9..9736.5.2.8..4..73.6.97.4352..5.36.9..34...6..4..9.3.683...42.79.9.16..43",
                 {{Cell(1, 3), 1}, {Cell(1, 5), 1}, {Cell(1, 5), 8}, {Cell(1, 9), 1}, {Cell(2, 7), 1}, {Cell(3, 5), 1}, {Cell(3, 9), 1}, {Cell(5, 7), 1}, {Cell(6, 5), 1}, {Cell(6, 5), 2}, {Cell(6, 5), 8}, {Cell(8, 2), 1}, {Cell(8, 2), 8}, {Cell(9, 1), 7}, {Cell(9, 3), 2}},
                 "Swordfish on 8 in columns 2, 5 and 7, rows 2, 4 and 5: 8 can go nowhere else in those columns, "
                 "so rows 2, 4 and 5 lose it elsewhere: row 5, column 4 cannot be 8",
                 {{Cell(5, 4), 8}},
                 {Cell(2, 5), Cell(2, 7), Cell(4, 2), Cell(4, 5), Cell(5, 2), Cell(5, 7)}},
    // top1465 line 311, on the way: rows 2, 5, 8 and 9 hold 7 only in
    // columns 1, 3, 6 and 8.
    AdvancedCase{"JellyfishInRows", Technique::Jellyfish,
                 "581.94.3..2.6.59.......3......3.241713..4.26.......5.3.......2.....3.8...6.8.93..",
                 {{Cell(2, 5), 7}, {Cell(3, 1), 4}, {Cell(3, 1), 7}, {Cell(3, 2), 9}, {Cell(3, 3), 4}, {Cell(3, 3), 7}, {Cell(3, 5), 1}, {Cell(3, 5), 7}, {Cell(3, 7), 6}, {Cell(3, 8), 7}, {Cell(3, 8), 8}, {Cell(3, 9), 1}, {Cell(3, 9), 6}, {Cell(4, 3), 5}, {Cell(4, 5), 8}, {Cell(5, 3), 8}, {Cell(5, 3), 9}, {Cell(5, 4), 7}, {Cell(6, 1), 8}, {Cell(6, 1), 9}, {Cell(6, 2), 9}, {Cell(6, 3), 8}, {Cell(6, 3), 9}, {Cell(6, 4), 7}, {Cell(6, 5), 1}, {Cell(6, 5), 8}, {Cell(6, 6), 6}, {Cell(6, 6), 7}, {Cell(7, 1), 4}, {Cell(7, 1), 7}, {Cell(7, 1), 9}, {Cell(7, 2), 4}, {Cell(7, 2), 7}, {Cell(7, 3), 4}, {Cell(7, 3), 5}, {Cell(7, 3), 7}, {Cell(7, 3), 9}, {Cell(7, 4), 7}, {Cell(7, 5), 1}, {Cell(7, 5), 6}, {Cell(7, 9), 1}, {Cell(7, 9), 5}, {Cell(8, 2), 4}, {Cell(8, 2), 7}, {Cell(8, 2), 9}, {Cell(8, 4), 1}, {Cell(8, 4), 7}, {Cell(8, 8), 5}, {Cell(8, 9), 1}, {Cell(9, 5), 5}, {Cell(9, 5), 7}},
                 "Jellyfish on 7 in rows 2, 5, 8 and 9, columns 1, 3, 6 and 8: 7 can go nowhere else in those "
                 "rows, so columns 1, 3, 6 and 8 lose it elsewhere: row 6, columns 1 and 3, and row 7, column 6 "
                 "cannot be 7",
                 {{Cell(6, 1), 7}, {Cell(6, 3), 7}, {Cell(7, 6), 7}},
                 {Cell(2, 1), Cell(2, 3), Cell(2, 8), Cell(5, 3), Cell(5, 6), Cell(8, 1), Cell(8, 3), Cell(8, 6),
                  Cell(8, 8), Cell(9, 1), Cell(9, 3), Cell(9, 8)}},
    AdvancedCase{"XYWing", Technique::XYWing,
                 "..14735.6763259841.548163.753.64.9181493856726....14533251647894...3..65..65...34",
                 {},
                 "XY-Wing: row 8, column 3 (7 or 8) sees row 8, column 4 (7 or 9) and row 9, column 1 (8 or 9); "
                 "whichever the first is, one of the other two is 9, so row 8, column 2, and row 9, column 5, "
                 "seeing both, cannot be 9",
                 {{Cell(8, 2), 9}, {Cell(9, 5), 9}},
                 {Cell(8, 4), Cell(8, 3), Cell(9, 1)}},
    AdvancedCase{"XYZWing", Technique::XYZWing,
                 "864.21.7.917.842.62537691847386954125214.8.6.49621.8..1859.264.37214659864985..21",
                 {},
                 "XYZ-Wing: row 6, column 9 (3, 5 or 7) sees row 6, column 8 (3 or 5) and row 7, column 9 (3 or "
                 "7); whichever the first is, one of the other two is 3, so row 5, column 9, seeing all three, "
                 "cannot be 3",
                 {{Cell(5, 9), 3}},
                 {Cell(6, 8), Cell(6, 9), Cell(7, 9)}},
    AdvancedCase{"WWing", Technique::WWing,
                 "47.52...3895..3.2432....7.5517....4.289645371634.1..587.2..1...1.8....32943286517",
                 {},
                 "W-Wing: row 2, column 7 and row 3, column 3 can only be 1 or 6, and 1 goes in row 1, column 7 "
                 "or row 1, column 3 within row 1, which they see; so one of the two cells is 6, and row 3, "
                 "column 8, seeing both, cannot be 6",
                 {{Cell(3, 8), 6}},
                 {Cell(2, 7), Cell(1, 7), Cell(1, 3), Cell(3, 3)}},
    AdvancedCase{"ColourWrap", Technique::SimpleColouring,
                 "...52...3.9...3.24.2....7.5.1.....4.2896453716.4.1..587.2......1.8....3294..8.517",
                 {},
                 "Simple colouring on 3: row 6, columns 2 and 4, row 7, column 2, and row 9, columns 3 and 4 are "
                 "joined by units where 3 has only two places, so they hold 3 by turns, one colour of them or the "
                 "other; two cells of one colour see each other, so that colour cannot hold it: column 2, row 7, "
                 "and column 4, rows 6 and 9 cannot be 3",
                 {{Cell(6, 4), 3}, {Cell(7, 2), 3}, {Cell(9, 4), 3}},
                 {Cell(6, 2), Cell(6, 4), Cell(7, 2), Cell(9, 3), Cell(9, 4)}},
    AdvancedCase{"ColourTrap", Technique::SimpleColouring,
                 "345671298..725.....2..8.57....7.5....7.81..2....4.2....36.2..1.....4.9.......7.82",
                 {},
                 "Simple colouring on 6: row 5, column 6, row 8, column 6, and row 9, columns 5 and 7 are joined "
                 "by units where 6 has only two places, so they hold 6 by turns, one colour of them or the other; "
                 "row 5, column 7 sees both colours, so cannot be 6",
                 {{Cell(5, 7), 6}},
                 {Cell(5, 6), Cell(8, 6), Cell(9, 5), Cell(9, 7)}},
    AdvancedCase{"RectangleTypeOne", Technique::UniqueRectangle, kRectangleTypeOne,
                 {},
                 "Unique rectangle (type 1) on 2 and 7 in row 1, columns 5 and 7, and row 3, columns 5 and 7: row "
                 "1, column 7 cannot be 2 or 7, or the four cells could swap them and the puzzle would have a "
                 "second solution",
                 {{Cell(1, 7), 2}, {Cell(1, 7), 7}},
                 {Cell(1, 5), Cell(1, 7), Cell(3, 5), Cell(3, 7)}},
    AdvancedCase{"RectangleTypeTwo", Technique::UniqueRectangle,
                 ".6.394.2..7.58269..92176...281.65.39.36.2981595.81326..2.948176619257....4.631952",
                 {},
                 "Unique rectangle (type 2) on 4 and 8 in row 3, columns 8 and 9, and row 8, columns 8 and 9: "
                 "column 9, rows 3 and 8 must hold 3 between them, or the four cells could swap them and the "
                 "puzzle would have a second solution; so row 2, column 9, seeing both, cannot be 3",
                 {{Cell(2, 9), 3}},
                 {Cell(3, 8), Cell(3, 9), Cell(8, 8), Cell(8, 9)}},
    AdvancedCase{"RectangleTypeThree", Technique::UniqueRectangle,
                 "861.2.5.95471..6.2239..54.17.58.6324682...7.54.35728.6954238167178...2.3326...9.8",
                 {},
                 "Unique rectangle (type 3) on 4 and 5 in row 8, columns 5 and 8, and row 9, columns 5 and 8: "
                 "column 5, rows 8 and 9 must hold 1, 6 or 9, or the four cells could swap them and the puzzle "
                 "would have a second solution; with column 5, rows 2, 3 and 4 that makes 1, 6, 8 and 9 keep to "
                 "those cells within column 5, so row 5, column 5 cannot be 1, 6, 8 or 9",
                 {{Cell(5, 5), 1}, {Cell(5, 5), 9}},
                 {Cell(8, 5), Cell(8, 8), Cell(9, 5), Cell(9, 8)}},
    AdvancedCase{"RectangleTypeFour", Technique::UniqueRectangle,
                 ".3276158.17..35.625.62.4731.2.6791.33614582977..1238.6.13..76252573.6.1.6..51237.",
                 {},
                 "Unique rectangle (type 4) on 4 and 5 in row 4, columns 3 and 8, and row 6, columns 3 and 8: in "
                 "column 3, 5 can only go in rows 4 and 6, so neither can be 4, or the four cells could swap them "
                 "and the puzzle would have a second solution",
                 {{Cell(4, 3), 4}, {Cell(6, 3), 4}},
                 {Cell(4, 3), Cell(4, 8), Cell(6, 3), Cell(6, 8)}},
    // top95 line 12, on the way: row 1 holds 2 only in columns 5 and 9,
    // column 8 only in rows 3 and 5.
    AdvancedCase{"XChain", Technique::XChain,
                 ".6.5.1.9.12..9..539....7....4.8...7.......5.8.817.5.3.....5.2.7....7.....76..8...",
                 {{Cell(1, 5), 4}, {Cell(2, 3), 4}, {Cell(2, 7), 4}, {Cell(2, 7), 6}, {Cell(3, 4), 4}, {Cell(3, 4), 6}, {Cell(3, 5), 4}, {Cell(3, 5), 6}, {Cell(4, 6), 6}, {Cell(4, 7), 9}, {Cell(4, 9), 9}, {Cell(5, 4), 6}, {Cell(5, 6), 6}},
                 "X-chain on 2: if row 1, column 5 is not 2, then row 1, column 9 is 2, so row 3, column 8 is not "
                 "2, so row 5, column 8 is 2; so either row 1, column 5 is 2 or row 5, column 8 is 2, and row 5, "
                 "column 5 cannot be 2",
                 {{Cell(5, 5), 2}},
                 {Cell(1, 5), Cell(1, 9), Cell(3, 8), Cell(5, 8)}},
    // top95 line 14, on the way: row 2, column 1 holds 2 or 9, row 4,
    // column 1 2 or 6, row 4, column 5 3 or 6, row 7, column 5 3 or 9.
    AdvancedCase{"XYChain", Technique::XYChain,
                 "356.7.294....4.851841952736.1.4.59..7.4.1.625...2.7413.2....54.....8.3.2...52.1..",
                 {{Cell(4, 3), 8}, {Cell(5, 2), 8}, {Cell(7, 5), 6}, {Cell(9, 2), 9}},
                 "XY-chain: if row 2, column 1 is not 9, then row 2, column 1 is 2, so row 4, column 1 is not 2, "
                 "so row 4, column 1 is 6, so row 4, column 5 is not 6, so row 4, column 5 is 3, so row 7, column 5 "
                 "is not 3, so row 7, column 5 is 9; so either row 2, column 1 is 9 or row 7, column 5 is 9, and "
                 "row 7, column 1 cannot be 9",
                 {{Cell(7, 1), 9}},
                 {Cell(2, 1), Cell(4, 1), Cell(4, 5), Cell(7, 5)}},
    // top95 line 7, on the way: row 1, column 9 holds 3 or 9; column 7
    // holds 3 only in rows 1 and 7; row 7 holds 4 only in columns 3 and 7;
    // row 9, column 2 holds 4 or 9.
    AdvancedCase{"Aic", Technique::Aic,
                 "6.2.5.........3.42.....2...43..28....1....2........7..5..271..........81...68..27",
                 {{Cell(1, 8), 3}, {Cell(1, 9), 8}, {Cell(2, 4), 1}, {Cell(2, 5), 1}, {Cell(2, 7), 1}, {Cell(2, 7), 5}, {Cell(3, 1), 1}, {Cell(3, 2), 5}, {Cell(3, 3), 1}, {Cell(3, 3), 5}, {Cell(3, 3), 7}, {Cell(3, 7), 3}, {Cell(3, 7), 5}, {Cell(3, 8), 3}, {Cell(3, 9), 3}, {Cell(3, 9), 8}, {Cell(4, 7), 5}, {Cell(5, 5), 6}, {Cell(5, 9), 3}, {Cell(5, 9), 5}, {Cell(5, 9), 6}, {Cell(5, 9), 9}, {Cell(6, 2), 6}, {Cell(6, 5), 6}, {Cell(6, 9), 3}, {Cell(6, 9), 5}, {Cell(6, 9), 6}, {Cell(6, 9), 9}, {Cell(7, 2), 4}, {Cell(7, 2), 9}, {Cell(7, 3), 3}, {Cell(7, 3), 6}, {Cell(7, 7), 9}, {Cell(7, 8), 3}, {Cell(7, 9), 4}, {Cell(8, 1), 3}, {Cell(8, 2), 4}, {Cell(8, 2), 9}, {Cell(8, 3), 3}, {Cell(8, 3), 6}, {Cell(8, 7), 3}, {Cell(9, 1), 9}, {Cell(9, 3), 4}, {Cell(9, 3), 9}, {Cell(9, 7), 3}},
                 "Alternating inference chain: if row 1, column 9 is not 9, then row 1, column 9 is 3, so row 1, "
                 "column 7 is not 3, so row 7, column 7 is 3, so row 7, column 7 is not 4, so row 7, column 3 is 4, "
                 "so row 9, column 2 is not 4, so row 9, column 2 is 9; so either row 1, column 9 is 9 or row 9, "
                 "column 2 is 9, and row 1, column 2 cannot be 9",
                 {{Cell(1, 2), 9}},
                 {Cell(1, 9), Cell(1, 7), Cell(7, 7), Cell(7, 3), Cell(9, 2)}},
    AdvancedCase{"AlsXz", Technique::AlsXz,
                 "9..7..3...5..2..17..7.....93..6..7...6..57.3.572..8..61..4..6..74..6..8...6..3..4",
                 {},
                 "ALS-XZ: row 9, columns 1 and 2 (2, 8 or 9) and column 4, rows 8 and 9, and column 6, rows 7 and "
                 "8 (1, 2, 5, 8 or 9) each hold one digit more than they have cells; their 8s see each other, so "
                 "at most one holds 8 and the other is left exactly its other digits, so one of them holds 9: row "
                 "9, column 5, seeing every 9 in them, cannot be 9",
                 {{Cell(9, 5), 9}},
                 {Cell(9, 1), Cell(9, 2), Cell(7, 6), Cell(8, 4), Cell(8, 6), Cell(9, 4)}},
    // top1465 line 89, on the way: nothing before a forcing chain finds
    // anything. Row 2, column 7 holds 6 or 7.
    AdvancedCase{"ForcingContradictionInPair", Technique::ForcingChain,
                 "...3..5...5..1..3...7..4..12.9...4...6..9......1..6..28..7..2..79..8..5...5..9..7",
                 {{Cell(1, 3), 2}, {Cell(1, 6), 2}, {Cell(1, 8), 8}, {Cell(2, 4), 8}, {Cell(2, 7), 8}, {Cell(2, 7), 9}, {Cell(2, 9), 9}, {Cell(3, 4), 2}, {Cell(3, 7), 8}, {Cell(6, 7), 7}, {Cell(9, 4), 2}},
                 "Forcing chain: if row 2, column 7 were 6, the singles that follow would leave row 6, column 1 "
                 "with no candidate, so row 2, column 7 cannot be 6",
                 {{Cell(2, 7), 6}},
                 {Cell(2, 7)}},
    // top1465 line 2, on the way.
    AdvancedCase{"ForcingContradiction", Technique::ForcingChain,
                 "7.8...3.....2.1...5.........4.....263...8.......1...93.9.6....4....7.5...........",
                 {{Cell(2, 7), 8}, {Cell(2, 7), 9}, {Cell(2, 9), 9}, {Cell(3, 3), 3}, {Cell(3, 4), 3}, {Cell(3, 4), 4}, {Cell(3, 4), 9}, {Cell(3, 5), 6}, {Cell(3, 6), 3}, {Cell(3, 6), 4}, {Cell(3, 6), 6}, {Cell(3, 6), 9}, {Cell(3, 7), 7}, {Cell(3, 7), 8}, {Cell(3, 8), 7}, {Cell(3, 8), 8}, {Cell(3, 9), 7}, {Cell(3, 9), 8}, {Cell(4, 5), 3}, {Cell(5, 2), 5}, {Cell(5, 3), 5}, {Cell(5, 4), 5}, {Cell(5, 6), 5}, {Cell(5, 6), 7}, {Cell(7, 5), 3}, {Cell(7, 7), 8}, {Cell(9, 2), 2}, {Cell(9, 5), 3}, {Cell(9, 7), 8}},
                 "Forcing chain: if row 2, column 5 were 9, the singles that follow would leave no place for 6 in "
                 "column 7, so row 2, column 5 cannot be 9",
                 {{Cell(2, 5), 9}},
                 {Cell(2, 5)}}
};
  return positions;
}

std::vector<AdvancedCase> ValuesOnlyPositions() {
  std::vector<AdvancedCase> found;
  for (const AdvancedCase& c : Positions()) {
    if (c.removed.empty()) found.push_back(c);
  }
  return found;
}

INSTANTIATE_TEST_SUITE_P(Positions, AdvancedTechnique, testing::ValuesIn(Positions()),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Positions, HintFromValues, testing::ValuesIn(ValuesOnlyPositions()),
                         [](const auto& info) { return std::string(info.param.name); });

// Each form a forcing chain takes, asked of the forcing chains alone: in
// these positions (met before the techniques between the ALS-XZ and the
// forcing chain were added) something else now comes first.
const std::vector<AdvancedCase>& ForcingForms() {
  static const std::vector<AdvancedCase> forms{
    AdvancedCase{"ContradictionInPair", Technique::ForcingChain,
                 "9..7..3...5..2..17..7.....93..6..7...6..57.3..72..8..61..4..6..74..6..8...6..3..4",
                 {},
                 "Forcing chain: if row 6, column 1 were 4, the singles that follow would leave no place for 5 in "
                 "column 4, so row 6, column 1 cannot be 4",
                 {{Cell(6, 1), 4}},
                 {Cell(6, 1)}},
    AdvancedCase{"Contradiction", Technique::ForcingChain,
                 ".......4...2..4..1.7..5..9...3..7....4..6....69.1..8..32....1..85.9...6.....8...3",
                 {},
                 "Forcing chain: if row 1, column 3 were 9, the singles that follow would leave row 4, column 2 "
                 "with no candidate, so row 1, column 3 cannot be 9",
                 {{Cell(1, 3), 9}},
                 {Cell(1, 3)}},
    AdvancedCase{"CellPlaces", Technique::ForcingChain,
                 "6..3.25...5.....12.2.5.....7426.5...1.8....543.5....2728.15........4.2........7..",
                 {{Cell(1, 2), 9}, {Cell(1, 5), 1}, {Cell(1, 8), 8}, {Cell(2, 7), 6}, {Cell(3, 3), 1}, {Cell(3, 5), 6}, {Cell(3, 6), 6}, {Cell(3, 6), 7}, {Cell(3, 7), 6}, {Cell(3, 8), 8}, {Cell(4, 5), 9}, {Cell(4, 8), 8}, {Cell(4, 9), 1}, {Cell(5, 7), 9}, {Cell(6, 7), 9}, {Cell(7, 3), 3}, {Cell(7, 3), 4}, {Cell(7, 7), 6}, {Cell(8, 2), 6}, {Cell(8, 2), 9}, {Cell(8, 3), 3}, {Cell(8, 9), 3}, {Cell(8, 9), 6}, {Cell(8, 9), 8}, {Cell(8, 9), 9}, {Cell(9, 2), 6}, {Cell(9, 2), 9}, {Cell(9, 3), 3}, {Cell(9, 8), 4}, {Cell(9, 9), 3}, {Cell(9, 9), 6}, {Cell(9, 9), 8}, {Cell(9, 9), 9}},
                 "Forcing chain from row 1, column 2 (1 or 7): whichever it holds, the singles that follow put 6 "
                 "in row 3, column 9, so that cell cannot be 3, 8 or 9",
                 {{Cell(3, 9), 3}, {Cell(3, 9), 8}, {Cell(3, 9), 9}},
                 {Cell(1, 2), Cell(3, 9)}},
    AdvancedCase{"UnitPlaces", Technique::ForcingChain,
                 "6.2.5.........3.42.....2...43..28....1....2........7..5..27...........81...68..27",
                 {{Cell(1, 2), 7}, {Cell(1, 6), 1}, {Cell(1, 8), 3}, {Cell(1, 9), 8}, {Cell(2, 7), 5}, {Cell(3, 2), 5}, {Cell(3, 3), 5}, {Cell(3, 3), 7}, {Cell(3, 7), 3}, {Cell(3, 7), 5}, {Cell(3, 8), 3}, {Cell(3, 9), 3}, {Cell(3, 9), 8}, {Cell(4, 7), 5}, {Cell(5, 5), 6}, {Cell(5, 9), 3}, {Cell(5, 9), 5}, {Cell(5, 9), 6}, {Cell(5, 9), 9}, {Cell(6, 5), 6}, {Cell(6, 6), 1}, {Cell(6, 9), 3}, {Cell(6, 9), 5}, {Cell(6, 9), 6}, {Cell(6, 9), 9}, {Cell(7, 8), 3}, {Cell(7, 9), 4}, {Cell(8, 1), 3}, {Cell(8, 3), 3}, {Cell(8, 7), 3}},
                 "Forcing chain from the places of 7 in column 2 (rows 2, 3 and 8): wherever 7 goes, the singles "
                 "that follow put 3 in row 1, column 7, so that cell cannot be 1, 8 or 9",
                 {{Cell(1, 7), 1}, {Cell(1, 7), 8}, {Cell(1, 7), 9}},
                 {Cell(2, 2), Cell(3, 2), Cell(8, 2), Cell(1, 7)}},
    AdvancedCase{"UnitRemoves", Technique::ForcingChain,
                 "7.8...3.....2.1...5.........4.....263...8.......1...93.9.6....4....7.5...........",
                 {{Cell(1, 9), 9}, {Cell(2, 1), 6}, {Cell(2, 5), 9}, {Cell(2, 7), 8}, {Cell(2, 8), 6}, {Cell(2, 9), 9}, {Cell(3, 4), 3}, {Cell(3, 4), 4}, {Cell(3, 4), 9}, {Cell(3, 5), 9}, {Cell(3, 6), 3}, {Cell(3, 6), 4}, {Cell(3, 6), 6}, {Cell(3, 6), 9}, {Cell(3, 7), 1}, {Cell(3, 7), 7}, {Cell(3, 7), 8}, {Cell(3, 8), 7}, {Cell(3, 8), 8}, {Cell(3, 9), 7}, {Cell(3, 9), 8}, {Cell(4, 5), 3}, {Cell(5, 2), 5}, {Cell(5, 3), 5}, {Cell(5, 3), 7}, {Cell(5, 4), 5}, {Cell(5, 6), 5}, {Cell(5, 6), 7}, {Cell(6, 2), 2}, {Cell(6, 2), 6}, {Cell(6, 6), 5}, {Cell(7, 3), 2}, {Cell(7, 5), 3}, {Cell(7, 7), 8}, {Cell(9, 2), 1}, {Cell(9, 2), 2}, {Cell(9, 2), 6}, {Cell(9, 5), 3}, {Cell(9, 5), 5}, {Cell(9, 7), 8}},
                 "Forcing chain from the places of 5 in row 2 (columns 5, 8 and 9): wherever 5 goes, the singles "
                 "that follow take 9 from row 2, column 7, so that cell cannot be 9",
                 {{Cell(2, 7), 9}},
                 {Cell(2, 5), Cell(2, 8), Cell(2, 9), Cell(2, 7)}}
  };
  return forms;
}

class ForcingChainForm : public testing::TestWithParam<AdvancedCase> {};

TEST_P(ForcingChainForm, FindsAndSaysIt) {
  const AdvancedCase& c = GetParam();
  const std::optional<EliminationStep> step = FindForcingChain(CandidatesOfCase(c));
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(step->technique, Technique::ForcingChain);
  EXPECT_EQ(StepText(*step), c.text);
  EXPECT_EQ(step->cleared, c.eliminations);
  EXPECT_EQ(step->pattern, c.pattern);
}

TEST_P(ForcingChainForm, EveryEliminationHoldsInTheSolution) {
  const AdvancedCase& c = GetParam();
  const DigitGrid grid = GridFromText(c.grid);
  ASSERT_EQ(CountSolutions(grid), SolutionCount::One);
  for (const Elimination& gone : c.eliminations) {
    EXPECT_EQ(CountSolutions(testing_grids::WithDigit(grid, gone.cell, gone.digit)), SolutionCount::None) << gone.cell;
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, ForcingChainForm, testing::ValuesIn(ForcingForms()),
                         [](const auto& info) { return std::string(info.param.name); });

// Unique rectangles rest on the grid having one solution: without that word
// from the caller the type 1 grid above gets something else, or nothing.
TEST(UniqueRectangle, OnlyWhenTheGridIsKnownToHaveOneSolution) {
  std::array<int, kCellCount> values{};
  const DigitGrid digits = GridFromText(kRectangleTypeOne);
  for (int cell = 0; cell < kCellCount; ++cell) values[cell] = digits[cell];
  const CandidateGrid grid = CandidatesOf(values).value();
  ASSERT_EQ(FindAdvancedStep(grid, {.unique = true})->technique, Technique::UniqueRectangle);
  const std::optional<EliminationStep> step = FindAdvancedStep(grid, {.unique = false});
  EXPECT_TRUE(!step.has_value() || step->technique != Technique::UniqueRectangle);
}

}  // namespace
}  // namespace quilvane
