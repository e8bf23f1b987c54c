// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The techniques past the hidden pair, one table of grids each: what each
// finds, how the hint says it, that every elimination holds in the puzzle's
// one solution, and that the grid needs that technique.

#include <gtest/gtest.h>

#include <algorithm>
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

using testing_grids::GridFromText;
using testing_grids::Level;
using testing_grids::SimplerFindings;
using testing_grids::Cell;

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

// Each grid comes from a puzzle with one solution, and so has one itself:
// an eliminated digit put in its cell leaves none.
void ExpectEliminationsHold(const AdvancedCase& c) {
  const DigitGrid grid = GridFromText(c.grid);
  ASSERT_EQ(CountSolutions(grid), SolutionCount::One);
  ASSERT_FALSE(c.eliminations.empty());
  for (const Elimination& gone : c.eliminations) {
    EXPECT_EQ(CountSolutions(testing_grids::WithDigit(grid, gone.cell, gone.digit)), SolutionCount::None) << gone.cell;
  }
}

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

TEST_P(AdvancedTechnique, EveryEliminationHoldsInTheSolution) {
  ExpectEliminationsHold(GetParam());
}

// Positions that need nothing but their values.
class HintFromValues : public testing::TestWithParam<AdvancedCase> {};

// From the values alone (every candidate they allow, as Fill In All Marks
// writes them) the hint is that one step and nothing more: no placement,
// its eliminations, its pattern and the cells that lose a candidate.
TEST_P(HintFromValues, IsTheStepAlone) {
  const AdvancedCase& c = GetParam();
  const DigitGrid digits = GridFromText(c.grid);
  std::array<int, kCellCount> values{};
  for (int cell = 0; cell < kCellCount; ++cell) values[cell] = digits[cell];
  const std::optional<Hint> hint = FindTechniqueHint(values, {.unique = true});
  ASSERT_TRUE(hint.has_value());
  EXPECT_EQ(hint->text, c.text);
  EXPECT_FALSE(hint->placement.has_value());
  EXPECT_EQ(hint->eliminations, c.eliminations);
  EXPECT_EQ(hint->pattern, c.pattern);
  EXPECT_EQ(hint->losing, LosingCells(c.eliminations));
  EXPECT_EQ(hint->steps, std::vector{c.technique});
}

// Every step shows its pattern on candidates the grid has, each pattern
// cell among them (but for a forcing chain's end, which loses one), and
// links only between candidates the grid has.
TEST_P(AdvancedTechnique, MarksItsPatternOnTheCandidates) {
  const AdvancedCase& c = GetParam();
  const CandidateGrid grid = CandidatesOfCase(c);
  const std::optional<EliminationStep> step = FindAdvancedStep(grid, {.unique = true});
  ASSERT_TRUE(step.has_value());
  const auto isCandidate = [&](int cell, int digit) { return (grid.candidates[cell] & DigitBit(digit)) != 0; };
  ASSERT_FALSE(step->candidates.empty());
  for (const MarkedCandidate& mark : step->candidates) EXPECT_TRUE(isCandidate(mark.cell, mark.digit)) << mark.cell;
  const std::vector<int> losing = LosingCells(step->cleared);
  for (const int cell : step->pattern) {
    const bool marked =
        std::ranges::any_of(step->candidates, [&](const MarkedCandidate& mark) { return mark.cell == cell; });
    EXPECT_TRUE(marked || std::ranges::binary_search(losing, cell)) << cell;
  }
  for (const ChainLink& link : step->links) {
    EXPECT_TRUE(isCandidate(link.fromCell, link.fromDigit) && isCandidate(link.toCell, link.toDigit))
        << link.fromCell << " to " << link.toCell;
  }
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
                 "In box 8, the cells row 7, column 4; row 8, columns 4 and 5 can only be 1, 5 or 6, so row 7, "
                 "column 6; row 9, columns 5 and 6 cannot be 1, 5 or 6 (naked triple)",
                 {{Cell(7, 6), 1}, {Cell(7, 6), 5}, {Cell(9, 5), 5}, {Cell(9, 6), 5}},
                 {Cell(7, 4), Cell(8, 4), Cell(8, 5)}},
    AdvancedCase{"HiddenTriple", Technique::HiddenTriple,
                 ".4.7...6...39............57.......3.2...8.....19...57.6...4...5.5.1......2...6.84",
                 {},
                 "In box 5, the digits 1, 7 and 9 can only go in row 4, columns 5 and 6; row 5, column 6, so those "
                 "cells cannot be 2, 3, 4, 5 or 6 (hidden triple)",
                 {{Cell(4, 5), 2}, {Cell(4, 5), 5}, {Cell(4, 5), 6}, {Cell(4, 6), 2}, {Cell(4, 6), 4}, {Cell(4, 6), 5}, {Cell(5, 6), 3}, {Cell(5, 6), 4}, {Cell(5, 6), 5}},
                 {Cell(4, 5), Cell(4, 6), Cell(5, 6)}},
    AdvancedCase{"NakedQuad", Technique::NakedQuad,
                 "14.5.....8..49..3..76.21....146..3..6....9..7.....36....1..4.5..6......3..71..2..",
                 {{Cell(1, 3), 2}, {Cell(1, 5), 6}, {Cell(1, 7), 7}, {Cell(2, 7), 5}, {Cell(2, 9), 2}, {Cell(2, 9), 5}, {Cell(3, 1), 5}, {Cell(4, 1), 5}, {Cell(4, 9), 5}, {Cell(5, 5), 5}, {Cell(5, 5), 8}, {Cell(5, 7), 1}, {Cell(5, 7), 8}, {Cell(6, 5), 5}, {Cell(6, 5), 7}, {Cell(6, 5), 8}, {Cell(6, 8), 4}, {Cell(6, 9), 2}, {Cell(6, 9), 8}, {Cell(6, 9), 9}, {Cell(8, 6), 7}, {Cell(8, 8), 4}, {Cell(8, 8), 8}, {Cell(8, 8), 9}, {Cell(9, 6), 6}},
                 "In box 3, the cells row 1, column 7; row 3, columns 7, 8 and 9 can only be 4, 5, 8 or 9, so row "
                 "1, columns 8 and 9 cannot be 4, 5, 8 or 9 (naked quad)",
                 {{Cell(1, 8), 8}, {Cell(1, 8), 9}, {Cell(1, 9), 8}, {Cell(1, 9), 9}},
                 {Cell(1, 7), Cell(3, 7), Cell(3, 8), Cell(3, 9)}},
    AdvancedCase{"HiddenQuad", Technique::HiddenQuad,
                 "..6......35..1..6..17..3.5..6...9.4..2.356..8...2..6.........9.672.....3.8....7.6",
                 {{Cell(1, 7), 9}, {Cell(6, 1), 4}, {Cell(6, 2), 4}, {Cell(6, 3), 4}, {Cell(9, 4), 9}, {Cell(9, 5), 9}, {Cell(9, 6), 2}},
                 "In box 8, the digits 2, 3, 6 and 7 can only go in row 7, columns 4, 5 and 6; row 9, column 5, so "
                 "those cells cannot be 1, 4, 5 or 8 (hidden quad)",
                 {{Cell(7, 4), 1}, {Cell(7, 4), 4}, {Cell(7, 4), 5}, {Cell(7, 4), 8}, {Cell(7, 5), 4}, {Cell(7, 5), 8}, {Cell(7, 6), 1}, {Cell(7, 6), 4}, {Cell(7, 6), 5}, {Cell(7, 6), 8}, {Cell(9, 5), 4}},
                 {Cell(7, 4), Cell(7, 5), Cell(7, 6), Cell(9, 5)}},
    AdvancedCase{"XWingInRows", Technique::XWing,
                 "51.4..8.9....9..1...2..16456..3..4...5..741.6..4.....832.6.87.4.6.....8...8..2.61",
                 {},
                 "X-Wing: in rows 4 and 7, the digit 1 can only go in columns 3 and 5, so row 6, column 5; row 8, "
                 "columns 3 and 5 cannot be 1",
                 {{Cell(6, 5), 1}, {Cell(8, 3), 1}, {Cell(8, 5), 1}},
                 {Cell(4, 3), Cell(4, 5), Cell(7, 3), Cell(7, 5)}},
    AdvancedCase{"XWingInColumns", Technique::XWing,
                 "5..4..8.9....9..1...2..16456..3..4...5..741.6..4.....832.6.87.4.6.....8...8..2.61",
                 {},
                 "X-Wing: in columns 1 and 4, the digit 1 can only go in rows 6 and 8, so row 6, columns 2 and 5; "
                 "row 8, columns 3 and 5 cannot be 1",
                 {{Cell(6, 2), 1}, {Cell(6, 5), 1}, {Cell(8, 3), 1}, {Cell(8, 5), 1}},
                 {Cell(6, 1), Cell(6, 4), Cell(8, 1), Cell(8, 4)}},
    AdvancedCase{"SwordfishInRows", Technique::Swordfish,
                 "...3..5...5..1..3...7..4..12.....4...6..9......1..6..28..7..2..79..8..5...5..9..7",
                 {},
                 "Swordfish: in rows 2, 5 and 8, the digit 2 can only go in columns 3, 4 and 6, so row 1, columns 3 "
                 "and 6; row 3, column 4; row 9, column 4 cannot be 2",
                 {{Cell(1, 3), 2}, {Cell(1, 6), 2}, {Cell(3, 4), 2}, {Cell(9, 4), 2}},
                 {Cell(2, 3), Cell(2, 4), Cell(2, 6), Cell(5, 4), Cell(5, 6), Cell(8, 3), Cell(8, 4), Cell(8, 6)}},
    AdvancedCase{"SwordfishInColumns", Technique::Swordfish,
                 ".4.3..9..9736.5.2.8..4..73.6.97.4352..5.36.9..34...6..4..9.3.683...42.79.9.16..43",
                 {{Cell(1, 3), 1}, {Cell(1, 5), 1}, {Cell(1, 5), 8}, {Cell(1, 9), 1}, {Cell(2, 7), 1}, {Cell(3, 5), 1}, {Cell(3, 9), 1}, {Cell(5, 7), 1}, {Cell(6, 5), 1}, {Cell(6, 5), 2}, {Cell(6, 5), 8}, {Cell(8, 2), 1}, {Cell(8, 2), 8}, {Cell(9, 1), 7}, {Cell(9, 3), 2}},
                 "Swordfish: in columns 2, 5 and 7, the digit 8 can only go in rows 2, 4 and 5, so row 5, column 4 "
                 "cannot be 8",
                 {{Cell(5, 4), 8}},
                 {Cell(2, 5), Cell(2, 7), Cell(4, 2), Cell(4, 5), Cell(5, 2), Cell(5, 7)}},
    // top1465 line 311, on the way: rows 2, 5, 8 and 9 hold 7 only in
    // columns 1, 3, 6 and 8.
    AdvancedCase{"JellyfishInRows", Technique::Jellyfish,
                 "581.94.3..2.6.59.......3......3.241713..4.26.......5.3.......2.....3.8...6.8.93..",
                 {{Cell(2, 5), 7}, {Cell(3, 1), 4}, {Cell(3, 1), 7}, {Cell(3, 2), 9}, {Cell(3, 3), 4}, {Cell(3, 3), 7}, {Cell(3, 5), 1}, {Cell(3, 5), 7}, {Cell(3, 7), 6}, {Cell(3, 8), 7}, {Cell(3, 8), 8}, {Cell(3, 9), 1}, {Cell(3, 9), 6}, {Cell(4, 3), 5}, {Cell(4, 5), 8}, {Cell(5, 3), 8}, {Cell(5, 3), 9}, {Cell(5, 4), 7}, {Cell(6, 1), 8}, {Cell(6, 1), 9}, {Cell(6, 2), 9}, {Cell(6, 3), 8}, {Cell(6, 3), 9}, {Cell(6, 4), 7}, {Cell(6, 5), 1}, {Cell(6, 5), 8}, {Cell(6, 6), 6}, {Cell(6, 6), 7}, {Cell(7, 1), 4}, {Cell(7, 1), 7}, {Cell(7, 1), 9}, {Cell(7, 2), 4}, {Cell(7, 2), 7}, {Cell(7, 3), 4}, {Cell(7, 3), 5}, {Cell(7, 3), 7}, {Cell(7, 3), 9}, {Cell(7, 4), 7}, {Cell(7, 5), 1}, {Cell(7, 5), 6}, {Cell(7, 9), 1}, {Cell(7, 9), 5}, {Cell(8, 2), 4}, {Cell(8, 2), 7}, {Cell(8, 2), 9}, {Cell(8, 4), 1}, {Cell(8, 4), 7}, {Cell(8, 8), 5}, {Cell(8, 9), 1}, {Cell(9, 5), 5}, {Cell(9, 5), 7}},
                 "Jellyfish: in rows 2, 5, 8 and 9, the digit 7 can only go in columns 1, 3, 6 and 8, so row 6, "
                 "columns 1 and 3; row 7, column 6 cannot be 7",
                 {{Cell(6, 1), 7}, {Cell(6, 3), 7}, {Cell(7, 6), 7}},
                 {Cell(2, 1), Cell(2, 3), Cell(2, 8), Cell(5, 3), Cell(5, 6), Cell(8, 1), Cell(8, 3), Cell(8, 6),
                  Cell(8, 8), Cell(9, 1), Cell(9, 3), Cell(9, 8)}},
    AdvancedCase{"XYWing", Technique::XYWing,
                 "..14735.6763259841.548163.753.64.9181493856726....14533251647894...3..65..65...34",
                 {},
                 "XY-Wing with pivot row 8, column 3 (7 or 8): if it is 7, row 8, column 4 is 9; if 8, row 9, "
                 "column 1 is 9; so row 8, column 2, and row 9, column 5, seeing both, cannot be 9",
                 {{Cell(8, 2), 9}, {Cell(9, 5), 9}},
                 {Cell(8, 4), Cell(8, 3), Cell(9, 1)}},
    AdvancedCase{"XYZWing", Technique::XYZWing,
                 "864.21.7.917.842.62537691847386954125214.8.6.49621.8..1859.264.37214659864985..21",
                 {},
                 "XYZ-Wing with pivot row 6, column 9 (3, 5 or 7): if it is 5, row 6, column 8 is 3; if 7, row 7, "
                 "column 9 is 3; else it is 3 itself; so row 5, column 9, seeing all three, cannot be 3",
                 {{Cell(5, 9), 3}},
                 {Cell(6, 8), Cell(6, 9), Cell(7, 9)}},
    AdvancedCase{"WWing", Technique::WWing,
                 "47.52...3895..3.2432....7.5517....4.289645371634.1..587.2..1...1.8....32943286517",
                 {},
                 "W-Wing: row 2, column 7 and row 3, column 3 can only be 1 or 6; the 1 of row 1 (column 3 or 7) "
                 "sees one of them, which is then 6, so row 3, column 8, seeing both, cannot be 6",
                 {{Cell(3, 8), 6}},
                 {Cell(2, 7), Cell(1, 7), Cell(1, 3), Cell(3, 3)}},
    AdvancedCase{"ColourWrap", Technique::SimpleColouring,
                 "...52...3.9...3.24.2....7.5.1.....4.2896453716.4.1..587.2......1.8....3294..8.517",
                 {},
                 "Simple colouring on 3: two cells of colour B, row 6, column 4 and row 9, column 4, see each "
                 "other, so no cell of colour B can be 3",
                 {{Cell(6, 4), 3}, {Cell(7, 2), 3}, {Cell(9, 4), 3}},
                 {Cell(6, 2), Cell(6, 4), Cell(7, 2), Cell(9, 3), Cell(9, 4)}},
    AdvancedCase{"ColourTrap", Technique::SimpleColouring,
                 "345671298..725.....2..8.57....7.5....7.81..2....4.2....36.2..1.....4.9.......7.82",
                 {},
                 "Simple colouring on 6: row 5, column 7 sees row 5, column 6 (colour A) and row 9, column 7 "
                 "(colour B), and one colour holds 6, so it cannot be 6",
                 {{Cell(5, 7), 6}},
                 {Cell(5, 6), Cell(8, 6), Cell(9, 5), Cell(9, 7)}},
    AdvancedCase{"RectangleTypeOne", Technique::UniqueRectangle, kRectangleTypeOne,
                 {},
                 "Unique rectangle (type 1) on the digits 2 and 7 in rows 1 and 3, columns 5 and 7: row 1, column "
                 "7 cannot be 2 or 7, else the four cells could swap them",
                 {{Cell(1, 7), 2}, {Cell(1, 7), 7}},
                 {Cell(1, 5), Cell(1, 7), Cell(3, 5), Cell(3, 7)}},
    AdvancedCase{"RectangleTypeTwo", Technique::UniqueRectangle,
                 ".6.394.2..7.58269..92176...281.65.39.36.2981595.81326..2.948176619257....4.631952",
                 {},
                 "Unique rectangle (type 2) on the digits 4 and 8 in rows 3 and 8, columns 8 and 9: row 3, column "
                 "9 or row 8, column 9 must be 3, so row 2, column 9, seeing both, cannot be 3",
                 {{Cell(2, 9), 3}},
                 {Cell(3, 8), Cell(3, 9), Cell(8, 8), Cell(8, 9)}},
    AdvancedCase{"RectangleTypeThree", Technique::UniqueRectangle,
                 "861.2.5.95471..6.2239..54.17.58.6324682...7.54.35728.6954238167178...2.3326...9.8",
                 {},
                 "Unique rectangle (type 3) on the digits 4 and 5 in rows 8 and 9, columns 5 and 8: with column 5, "
                 "rows 2, 3 and 4, its extra digits make a naked subset of 1, 6, 8 and 9 in column 5, so row 5, "
                 "column 5 cannot be 1, 6, 8 or 9",
                 {{Cell(5, 5), 1}, {Cell(5, 5), 9}},
                 {Cell(8, 5), Cell(8, 8), Cell(9, 5), Cell(9, 8)}},
    AdvancedCase{"RectangleTypeFour", Technique::UniqueRectangle,
                 ".3276158.17..35.625.62.4731.2.6791.33614582977..1238.6.13..76252573.6.1.6..51237.",
                 {},
                 "Unique rectangle (type 4) on the digits 4 and 5 in rows 4 and 6, columns 3 and 8: in column 3, "
                 "the digit 5 can only go in rows 4 and 6, so neither can be 4, else the four cells could swap "
                 "them",
                 {{Cell(4, 3), 4}, {Cell(6, 3), 4}},
                 {Cell(4, 3), Cell(4, 8), Cell(6, 3), Cell(6, 8)}},
    // top95 line 12, on the way: row 1 holds 2 only in columns 5 and 9,
    // column 8 only in rows 3 and 5.
    AdvancedCase{"XChain", Technique::XChain,
                 ".6.5.1.9.12..9..539....7....4.8...7.......5.8.817.5.3.....5.2.7....7.....76..8...",
                 {{Cell(1, 5), 4}, {Cell(2, 3), 4}, {Cell(2, 7), 4}, {Cell(2, 7), 6}, {Cell(3, 4), 4}, {Cell(3, 4), 6}, {Cell(3, 5), 4}, {Cell(3, 5), 6}, {Cell(4, 6), 6}, {Cell(4, 7), 9}, {Cell(4, 9), 9}, {Cell(5, 4), 6}, {Cell(5, 6), 6}},
                 "X-chain on 2: either row 1, column 5 is 2 or row 5, column 8 is 2 (a chain of 3 links joins them), "
                 "so row 5, column 5 cannot be 2",
                 {{Cell(5, 5), 2}},
                 {Cell(1, 5), Cell(1, 9), Cell(3, 8), Cell(5, 8)}},
    // top95 line 14, on the way: row 2, column 1 holds 2 or 9, row 4,
    // column 1 2 or 6, row 4, column 5 3 or 6, row 7, column 5 3 or 9.
    AdvancedCase{"XYChain", Technique::XYChain,
                 "356.7.294....4.851841952736.1.4.59..7.4.1.625...2.7413.2....54.....8.3.2...52.1..",
                 {{Cell(4, 3), 8}, {Cell(5, 2), 8}, {Cell(7, 5), 6}, {Cell(9, 2), 9}},
                 "XY-chain: either row 2, column 1 is 9 or row 7, column 5 is 9 (a chain of 7 links joins them), so "
                 "row 7, column 1 cannot be 9",
                 {{Cell(7, 1), 9}},
                 {Cell(2, 1), Cell(4, 1), Cell(4, 5), Cell(7, 5)}},
    // top95 line 7, on the way: row 1, column 9 holds 3 or 9; column 7
    // holds 3 only in rows 1 and 7; row 7 holds 4 only in columns 3 and 7;
    // row 9, column 2 holds 4 or 9.
    AdvancedCase{"Aic", Technique::Aic,
                 "6.2.5.........3.42.....2...43..28....1....2........7..5..271..........81...68..27",
                 {{Cell(1, 8), 3}, {Cell(1, 9), 8}, {Cell(2, 4), 1}, {Cell(2, 5), 1}, {Cell(2, 7), 1}, {Cell(2, 7), 5}, {Cell(3, 1), 1}, {Cell(3, 2), 5}, {Cell(3, 3), 1}, {Cell(3, 3), 5}, {Cell(3, 3), 7}, {Cell(3, 7), 3}, {Cell(3, 7), 5}, {Cell(3, 8), 3}, {Cell(3, 9), 3}, {Cell(3, 9), 8}, {Cell(4, 7), 5}, {Cell(5, 5), 6}, {Cell(5, 9), 3}, {Cell(5, 9), 5}, {Cell(5, 9), 6}, {Cell(5, 9), 9}, {Cell(6, 2), 6}, {Cell(6, 5), 6}, {Cell(6, 9), 3}, {Cell(6, 9), 5}, {Cell(6, 9), 6}, {Cell(6, 9), 9}, {Cell(7, 2), 4}, {Cell(7, 2), 9}, {Cell(7, 3), 3}, {Cell(7, 3), 6}, {Cell(7, 7), 9}, {Cell(7, 8), 3}, {Cell(7, 9), 4}, {Cell(8, 1), 3}, {Cell(8, 2), 4}, {Cell(8, 2), 9}, {Cell(8, 3), 3}, {Cell(8, 3), 6}, {Cell(8, 7), 3}, {Cell(9, 1), 9}, {Cell(9, 3), 4}, {Cell(9, 3), 9}, {Cell(9, 7), 3}},
                 "Alternating inference chain: either row 1, column 9 is 9 or row 9, column 2 is 9 (a chain of 7 "
                 "links joins them), so row 1, column 2 cannot be 9",
                 {{Cell(1, 2), 9}},
                 {Cell(1, 9), Cell(1, 7), Cell(7, 7), Cell(7, 3), Cell(9, 2)}},
    // top1465 line 819, on the way, from its values alone: row 2, column 3
    // holds 1 or 5, row 2, column 2 5 or 6, row 9, column 2 4 or 6, row 9,
    // column 3 1 or 4.
    AdvancedCase{"XYChainFromValues", Technique::XYChain,
                 ".2.731695...2493879735..421..912.876.1.6..249286497153.9.3.4562.328..9145..9.2738",
                 {},
                 "XY-chain: either row 2, column 3 is 1 or row 9, column 3 is 1 (a chain of 7 links joins them), so "
                 "row 7, column 3 cannot be 1",
                 {{Cell(7, 3), 1}},
                 {Cell(2, 3), Cell(2, 2), Cell(9, 2), Cell(9, 3)}},
    // top1465 line 374, on the way, from its values alone: column 3 holds 4
    // only in rows 2 and 4, row 5 only in columns 2 and 7.
    AdvancedCase{"XChainFromValues", Technique::XChain,
                 "..3..2.619..3.1...1.265..8.........2..5..3.98...4..1....7.....5.2..6....4.19.....",
                 {},
                 "X-chain on 4: either row 2, column 3 is 4 or row 5, column 7 is 4 (a chain of 3 links joins them), "
                 "so row 2, column 7 cannot be 4",
                 {{Cell(2, 7), 4}},
                 {Cell(2, 3), Cell(4, 3), Cell(5, 2), Cell(5, 7)}},
    // top1465 line 323, on the way, from its values alone: row 7, column 1
    // holds 4 or 5; column 2 holds 5 only in rows 6 and 9, and 4 only in
    // rows 1, 3 and 6.
    AdvancedCase{"AicFromValues", Technique::Aic,
                 "........5.7..8..3.9...25....1...9..669..7..5.....1.897.8.2.7.13.61.3....3.....4..",
                 {},
                 "Alternating inference chain: either row 7, column 1 is 4 or 4 is in column 2, rows 1 and 3 (a "
                 "chain of 5 links joins them), so column 1, rows 1 and 2 cannot be 4",
                 {{Cell(1, 1), 4}, {Cell(2, 1), 4}},
                 {Cell(7, 1), Cell(9, 2), Cell(6, 2), Cell(1, 2), Cell(3, 2)}},
    AdvancedCase{"AlsXz", Technique::AlsXz,
                 "9..7..3...5..2..17..7.....93..6..7...6..57.3.572..8..61..4..6..74..6..8...6..3..4",
                 {},
                 "ALS-XZ: set A (row 9, columns 1 and 2) and set B (column 4, rows 8 and 9; column 6, rows 7 and "
                 "8) cannot both hold 8, so one of them holds 9: row 9, column 5, seeing every 9 in them, cannot be "
                 "9",
                 {{Cell(9, 5), 9}},
                 {Cell(9, 1), Cell(9, 2), Cell(7, 6), Cell(8, 4), Cell(8, 6), Cell(9, 4)}},
    // top95 line 54, on the way. r6c2 = 8 makes r1c2 6, r4c1 6 and r6c6 3,
    // then r3c3 7, r6c1 5, r3c4 9 and r6c9 9: row 2's 9s are gone.
    AdvancedCase{"ForcingNoPlaceInARow", Technique::ForcingChain,
                 "9.4..5...25.6..1..31......8.7...9...4..26......147....7.......2...3..8.6.4.....9.",
                 {{Cell(2, 8), 7}, {Cell(2, 9), 7}, {Cell(4, 1), 5}, {Cell(4, 3), 5}, {Cell(4, 7), 5}, {Cell(4, 8), 5}, {Cell(4, 9), 5}, {Cell(9, 4), 1}},
                 "Forcing chain: if row 6, column 2 were 8, the singles that follow (7 steps) would leave no place "
                 "for 9 in row 2, so row 6, column 2 cannot be 8",
                 {{Cell(6, 2), 8}},
                 {Cell(6, 2)}},
    // top95 line 35, on the way. r3c4 = 4 makes r1c6 2 and sends 4 to r2c7
    // and r5c8; then r5c7 is 7, r5c3 5 and r5c6 8: column 4's 8s are gone.
    AdvancedCase{"ForcingNoPlaceInAColumn", Technique::ForcingChain,
                 "..839.1...6.5...2......6....3.1.7.5.....3...9..4...3...5....2...7...3.8.2..7....4",
                 {{Cell(1, 1), 4}, {Cell(1, 8), 4}, {Cell(2, 1), 4}, {Cell(2, 1), 7}, {Cell(2, 3), 1}, {Cell(2, 3), 3}, {Cell(2, 9), 7}, {Cell(3, 1), 4}, {Cell(3, 1), 5}, {Cell(3, 1), 7}, {Cell(3, 3), 1}, {Cell(3, 3), 3}, {Cell(3, 5), 4}, {Cell(3, 7), 7}, {Cell(3, 8), 7}, {Cell(3, 9), 7}, {Cell(4, 1), 8}, {Cell(5, 1), 7}, {Cell(5, 3), 1}, {Cell(5, 3), 2}, {Cell(5, 3), 6}, {Cell(5, 7), 6}, {Cell(5, 7), 8}, {Cell(5, 8), 7}, {Cell(6, 1), 1}, {Cell(6, 1), 8}, {Cell(6, 1), 9}, {Cell(6, 2), 9}, {Cell(6, 6), 2}, {Cell(6, 9), 7}, {Cell(7, 1), 1}, {Cell(7, 1), 3}, {Cell(7, 3), 9}, {Cell(7, 4), 8}, {Cell(7, 9), 6}, {Cell(8, 1), 1}, {Cell(8, 5), 4}, {Cell(9, 2), 1}, {Cell(9, 3), 9}, {Cell(9, 7), 9}},
                 "Forcing chain: if row 3, column 4 were 4, the singles that follow (6 steps) would leave no place "
                 "for 8 in column 4, so row 3, column 4 cannot be 4",
                 {{Cell(3, 4), 4}},
                 {Cell(3, 4)}},
    // top95 line 54, further on. r3c7 = 7 makes r1c9 3 and r3c3 6, sends
    // 9 to r2c9 and 7 to r8c8 and r1c4; then r6c9 is 5, 7 goes to r9c6,
    // 6 to r9c1, r4c1 is 8, and r6c1 has nothing left.
    AdvancedCase{"ForcingNoCandidate", Technique::ForcingChain,
                 "9.4..5...25.6..1..31......8.7...9...4..26......147....7.......2...3..8.6.4.....9.",
                 {{Cell(2, 8), 7}, {Cell(2, 9), 7}, {Cell(4, 1), 5}, {Cell(4, 3), 5}, {Cell(4, 7), 5}, {Cell(4, 8), 5}, {Cell(4, 9), 5}, {Cell(6, 2), 8}, {Cell(9, 4), 1}, {Cell(9, 9), 7}},
                 "Forcing chain: if row 3, column 7 were 7, the singles that follow (9 steps) would leave row 6, "
                 "column 1 with no candidate, so row 3, column 7 cannot be 7",
                 {{Cell(3, 7), 7}},
                 {Cell(3, 7)}},
    // top95 line 60, on the way. r7c6 = 3 sees r7c5; r7c6 = 4 sends 4 to
    // r2c3 and r8c2, r7c6 = 9 sends 9 to r8c2, and box 7 then keeps 3 to
    // r7c2.
    AdvancedCase{"ForcingCellRemoves", Technique::ForcingChain,
                 "....7.94..7..9...53....5.7..874..1..463...........7.8.8..7.....7......28.5.268...",
                 {{Cell(1, 3), 2}, {Cell(1, 3), 6}, {Cell(2, 3), 6}, {Cell(2, 7), 6}, {Cell(3, 3), 2}, {Cell(3, 3), 6}, {Cell(5, 5), 1}, {Cell(5, 7), 5}, {Cell(6, 4), 1}, {Cell(6, 5), 1}, {Cell(6, 7), 2}, {Cell(6, 9), 2}, {Cell(7, 3), 9}, {Cell(7, 6), 1}, {Cell(7, 7), 3}, {Cell(7, 8), 3}, {Cell(7, 9), 3}, {Cell(8, 2), 1}, {Cell(8, 3), 9}, {Cell(8, 7), 3}},
                 "Forcing chain from row 7, column 6 (3, 4 or 9): whichever it holds, the singles that follow (0, 3 "
                 "and 2 steps) take 3 from row 7, column 5",
                 {{Cell(7, 5), 3}},
                 {Cell(7, 6), Cell(7, 5)}},
    // top1465 line 320, on the way. 7 in r6c1 makes r5c1 2 and r6c9 1,
    // then r6c8 8, r6c2 3 and r6c6 9, and box 2 keeps 9 to r3c5; 7 in
    // r6c9 sends 7 in box 3 to r3c7.
    AdvancedCase{"ForcingUnitRemoves", Technique::ForcingChain,
                 ".4.3..9...7...5.2.8........6.....352..5....9...4...6.....9...68....42.79.9.16....",
                 {{Cell(1, 3), 1}, {Cell(1, 5), 1}, {Cell(2, 3), 1}, {Cell(2, 3), 6}, {Cell(2, 7), 1}, {Cell(2, 9), 3}, {Cell(3, 2), 1}, {Cell(3, 2), 3}, {Cell(3, 3), 3}, {Cell(3, 7), 1}, {Cell(3, 7), 4}, {Cell(3, 8), 1}, {Cell(3, 9), 4}, {Cell(3, 9), 7}, {Cell(4, 6), 1}, {Cell(4, 6), 7}, {Cell(4, 6), 8}, {Cell(5, 1), 1}, {Cell(5, 1), 3}, {Cell(5, 4), 4}, {Cell(5, 5), 2}, {Cell(5, 5), 7}, {Cell(5, 6), 4}, {Cell(5, 6), 7}, {Cell(5, 7), 1}, {Cell(5, 9), 7}, {Cell(6, 1), 1}, {Cell(6, 1), 3}, {Cell(6, 2), 1}, {Cell(6, 4), 7}, {Cell(6, 5), 1}, {Cell(6, 5), 7}, {Cell(6, 5), 8}, {Cell(6, 6), 7}, {Cell(6, 6), 8}, {Cell(7, 1), 2}, {Cell(7, 1), 3}, {Cell(7, 1), 5}, {Cell(7, 1), 7}, {Cell(7, 2), 3}, {Cell(7, 3), 3}, {Cell(8, 1), 1}, {Cell(8, 2), 1}, {Cell(8, 2), 3}, {Cell(9, 1), 3}, {Cell(9, 3), 3}, {Cell(9, 6), 3}, {Cell(9, 7), 4}, {Cell(9, 9), 4}},
                 "Forcing chain from the places of 7 in row 6 (columns 1 and 9): wherever 7 goes, the singles that "
                 "follow (7 and 1 steps) take 7 from row 3, column 5",
                 {{Cell(3, 5), 7}},
                 {Cell(6, 1), Cell(6, 9), Cell(3, 5)}},
    // top1465 line 89, on the way. 8 in r3c8 sees r5c8 at once; 8 in
    // r3c2 sends 8 in box 4 to r5c3; 8 in r3c4 makes r1c6 7, then 7 goes
    // to r2c7 and r5c8.
    AdvancedCase{"ForcingUnitRemovesAtOnce", Technique::ForcingChain,
                 "...3..5...5..1..3...7..4..12.9...4...6..9......1..6..28..7..2..79..8..5...5..9..7",
                 {{Cell(1, 3), 2}, {Cell(1, 6), 2}, {Cell(2, 4), 8}, {Cell(2, 7), 8}, {Cell(2, 7), 9}, {Cell(2, 9), 9}, {Cell(3, 4), 2}, {Cell(3, 7), 8}, {Cell(4, 8), 7}, {Cell(6, 7), 7}, {Cell(7, 9), 3}, {Cell(9, 4), 2}},
                 "Forcing chain from the places of 8 in row 3 (columns 2, 4 and 8): wherever 8 goes, the singles "
                 "that follow (1, 3 and 0 steps) take 8 from row 5, column 8",
                 {{Cell(5, 8), 8}},
                 {Cell(3, 2), Cell(3, 4), Cell(3, 8), Cell(5, 8)}}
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

// A form of forcing chain asked of the forcing chains alone: walking the
// public sets no longer meets it as the first step, as a technique before
// them (here a Kraken X-Wing) finds something first.
const std::vector<AdvancedCase>& ForcingAloneForms() {
  static const std::vector<AdvancedCase> forms{
      // 1 in r4c5 leaves box 5 one place for 4; 1 in r5c5 sends 1 to r1c7,
      // r9c2 and r3c1, then 4 to r3c5 and to r4c6 too.
      AdvancedCase{"ForcingUnitPlaces", Technique::ForcingChain,
                   "..925...4..5..1..3.6.8..52.79.5.......39.....58..3.94...41.....65....8....8..54..",
                   {{Cell(3, 6), 4}, {Cell(3, 6), 9}, {Cell(4, 7), 1}, {Cell(4, 8), 8}, {Cell(5, 5), 4}, {Cell(5, 6), 4}, {Cell(5, 8), 8}, {Cell(7, 5), 9}, {Cell(7, 6), 3}, {Cell(8, 5), 9}, {Cell(8, 6), 3}, {Cell(9, 5), 9}, {Cell(9, 9), 1}},
                   "Forcing chain from the places of 1 in column 5 (rows 4 and 5): wherever 1 goes, the singles that "
                   "follow (1 and 5 steps) put 4 in row 4, column 6, so that cell cannot be 2, 6 or 8",
                   {{Cell(4, 6), 2}, {Cell(4, 6), 6}, {Cell(4, 6), 8}},
                   {Cell(4, 5), Cell(5, 5), Cell(4, 6)}}};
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
  ExpectEliminationsHold(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Forms, ForcingChainForm, testing::ValuesIn(ForcingAloneForms()),
                         [](const auto& info) { return std::string(info.param.name); });

const AdvancedCase& PositionNamed(const std::string& name) {
  return *std::ranges::find_if(Positions(), [&](const AdvancedCase& c) { return c.name == name; });
}

constexpr CandidateRole kA = CandidateRole::ColourA;
constexpr CandidateRole kB = CandidateRole::ColourB;

// What a board draws, worked out from the positions above: colouring's two
// colours and the links that join them, with the clash in the details; an
// ALS step's two sets; a wing and a chain as links in reading order, strong
// (the only two places of a digit in a unit, or a cell's only two
// candidates) and weak.
struct DrawnCase {
  const char* position;
  std::vector<MarkedCandidate> candidates;  // empty: not checked here
  std::vector<ChainLink> links;
  std::vector<std::string> details;         // empty: not checked here
};

void PrintTo(const DrawnCase& c, std::ostream* out) { *out << c.position; }

class Drawn : public testing::TestWithParam<DrawnCase> {};

TEST_P(Drawn, AsWorkedOutFromThePosition) {
  const DrawnCase& c = GetParam();
  const std::optional<EliminationStep> step =
      FindAdvancedStep(CandidatesOfCase(PositionNamed(c.position)), {.unique = true});
  ASSERT_TRUE(step.has_value());
  if (!c.candidates.empty()) EXPECT_EQ(step->candidates, c.candidates);
  EXPECT_EQ(step->links, c.links);
  if (!c.details.empty()) EXPECT_EQ(step->details, c.details);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, Drawn,
    testing::Values(
        // The 3s joined by rows 6 and 9, column 2 and box 7, from row 6,
        // column 2; colour B meets itself in column 4.
        DrawnCase{"ColourWrap",
                  {{Cell(6, 2), 3, kA}, {Cell(6, 4), 3, kB}, {Cell(7, 2), 3, kB}, {Cell(9, 3), 3, kA},
                   {Cell(9, 4), 3, kB}},
                  {{Cell(6, 2), 3, Cell(6, 4), 3, true}, {Cell(6, 2), 3, Cell(7, 2), 3, true},
                   {Cell(7, 2), 3, Cell(9, 3), 3, true}, {Cell(9, 3), 3, Cell(9, 4), 3, true}},
                  {"The cells are joined by units where 3 has only two places, so they hold 3 by turns: every "
                   "cell of colour A holds it, or every cell of colour B.",
                   "Colour A: row 6, column 2; row 9, column 3.", "Colour B: column 2, row 7; column 4, rows 6 and 9.",
                   "Row 6, column 4 and row 9, column 4 share column 4, so colour B cannot hold 3, and colour A "
                   "holds it."}},
        // The 6s of column 6, box 8 and row 9; row 5, column 7 sees one
        // cell of each colour.
        DrawnCase{"ColourTrap",
                  {{Cell(5, 6), 6, kA}, {Cell(8, 6), 6, kB}, {Cell(9, 5), 6, kA}, {Cell(9, 7), 6, kB}},
                  {{Cell(5, 6), 6, Cell(8, 6), 6, true}, {Cell(8, 6), 6, Cell(9, 5), 6, true},
                   {Cell(9, 5), 6, Cell(9, 7), 6, true}},
                  {}},
        // Set A: row 9, columns 1 (2, 8) and 2 (2, 8, 9); set B: row 7,
        // column 6 (2, 5, 9), row 8, columns 4 and 6 (1, 2, 5, 9), row 9,
        // column 4 (1, 2, 5, 8, 9); their 8s meet in row 9.
        DrawnCase{"AlsXz",
                  {{Cell(9, 1), 2, kA}, {Cell(9, 1), 8, kA}, {Cell(9, 2), 2, kA}, {Cell(9, 2), 8, kA},
                   {Cell(9, 2), 9, kA}, {Cell(7, 6), 2, kB}, {Cell(7, 6), 5, kB}, {Cell(7, 6), 9, kB},
                   {Cell(8, 4), 1, kB}, {Cell(8, 4), 2, kB}, {Cell(8, 4), 5, kB}, {Cell(8, 4), 9, kB},
                   {Cell(8, 6), 1, kB}, {Cell(8, 6), 2, kB}, {Cell(8, 6), 5, kB}, {Cell(8, 6), 9, kB},
                   {Cell(9, 4), 1, kB}, {Cell(9, 4), 2, kB}, {Cell(9, 4), 5, kB}, {Cell(9, 4), 8, kB},
                   {Cell(9, 4), 9, kB}},
                  {{Cell(9, 1), 8, Cell(9, 4), 8, false}},
                  {"Set A: row 9, columns 1 and 2 hold only 2, 8 or 9, 3 digits in 2 cells: without one of them, "
                   "the others are all placed there.",
                   "Set B: column 4, rows 8 and 9; column 6, rows 7 and 8 hold only 1, 2, 5, 8 or 9, 5 digits in 4 "
                   "cells: without one of them, the others are all placed there.",
                   "Every 8 of set A sees every 8 of set B, so at most one set holds 8; the other holds all its other "
                   "digits, 9 among them.",
                   "So set A or set B holds 9, and a cell seeing every 9 of both cannot be 9."}},
        // 9 in row 8, column 4, its 7, the pivot's 7 and 8, row 9, column
        // 1's 8 and its 9.
        DrawnCase{"XYWing",
                  {},
                  {{Cell(8, 4), 9, Cell(8, 4), 7, true}, {Cell(8, 4), 7, Cell(8, 3), 7, false},
                   {Cell(8, 3), 7, Cell(8, 3), 8, true}, {Cell(8, 3), 8, Cell(9, 1), 8, false},
                   {Cell(9, 1), 8, Cell(9, 1), 9, true}},
                  {}},
        // 6 and 1 in row 2, column 7; the 1s of row 1; 1 and 6 in row 3,
        // column 3.
        DrawnCase{"WWing",
                  {{Cell(2, 7), 1, CandidateRole::Pattern}, {Cell(2, 7), 6, CandidateRole::Pattern},
                   {Cell(1, 7), 1, CandidateRole::Pattern}, {Cell(1, 3), 1, CandidateRole::Pattern},
                   {Cell(3, 3), 1, CandidateRole::Pattern}, {Cell(3, 3), 6, CandidateRole::Pattern}},
                  {{Cell(2, 7), 6, Cell(2, 7), 1, true}, {Cell(2, 7), 1, Cell(1, 7), 1, false},
                   {Cell(1, 7), 1, Cell(1, 3), 1, true}, {Cell(1, 3), 1, Cell(3, 3), 1, false},
                   {Cell(3, 3), 1, Cell(3, 3), 6, true}},
                  {}},
        // The 2s: row 1's two, box 3, column 8's two.
        DrawnCase{"XChain",
                  {},
                  {{Cell(1, 5), 2, Cell(1, 9), 2, true}, {Cell(1, 9), 2, Cell(3, 8), 2, false},
                   {Cell(3, 8), 2, Cell(5, 8), 2, true}},
                  {"Row 1, column 5 is not 2, so row 1, column 9 is 2 (the only places of 2 in row 1).",
                   "Row 1, column 9 is 2, so row 3, column 8 is not 2 (both in box 3).",
                   "Row 3, column 8 is not 2, so row 5, column 8 is 2 (the only places of 2 in column 8).",
                   "So either row 1, column 5 is 2 or row 5, column 8 is 2, and row 5, column 5 cannot be 2."}},
        // Each forced step from the placement it rests on: the assumption,
        // or a single before it.
        DrawnCase{"ForcingNoCandidate",
                  {{Cell(3, 7), 7, CandidateRole::Pattern}, {Cell(1, 9), 3, CandidateRole::Pattern},
                   {Cell(3, 3), 6, CandidateRole::Pattern}, {Cell(2, 9), 9, CandidateRole::Pattern},
                   {Cell(8, 8), 7, CandidateRole::Pattern}, {Cell(1, 4), 7, CandidateRole::Pattern},
                   {Cell(6, 9), 5, CandidateRole::Pattern}, {Cell(9, 6), 7, CandidateRole::Pattern},
                   {Cell(9, 1), 6, CandidateRole::Pattern}, {Cell(4, 1), 8, CandidateRole::Pattern}},
                  {{Cell(3, 7), 7, Cell(1, 9), 3, false}, {Cell(3, 7), 7, Cell(3, 3), 6, false},
                   {Cell(3, 7), 7, Cell(2, 9), 9, false}, {Cell(3, 7), 7, Cell(8, 8), 7, false},
                   {Cell(3, 7), 7, Cell(1, 4), 7, false}, {Cell(2, 9), 9, Cell(6, 9), 5, false},
                   {Cell(1, 4), 7, Cell(9, 6), 7, false}, {Cell(9, 6), 7, Cell(9, 1), 6, false},
                   {Cell(9, 1), 6, Cell(4, 1), 8, false}},
                  {"Suppose row 3, column 7 is 7:",
                   "1. Row 1, column 9 can only be 3 (naked single).",
                   "2. Row 3, column 3 can only be 6 (naked single).",
                   "3. In box 3, the digit 9 can only go in row 2, column 9 (hidden single).",
                   "4. In box 9, the digit 7 can only go in row 8, column 8 (hidden single).",
                   "5. In row 1, the digit 7 can only go in column 4 (hidden single).",
                   "6. Row 6, column 9 can only be 5 (naked single).",
                   "7. In box 8, the digit 7 can only go in row 9, column 6 (hidden single).",
                   "8. In row 9, the digit 6 can only go in column 1 (hidden single).",
                   "9. Row 4, column 1 can only be 8 (naked single).",
                   "That leaves row 6, column 1 with no candidate: so row 3, column 7 cannot be 7."}},
        DrawnCase{"ForcingCellRemoves",
                  {},
                  {{Cell(7, 6), 4, Cell(2, 3), 4, false}, {Cell(2, 3), 4, Cell(8, 2), 4, false},
                   {Cell(8, 2), 4, Cell(7, 2), 3, false}, {Cell(7, 6), 9, Cell(8, 2), 9, false},
                   {Cell(8, 2), 9, Cell(7, 2), 3, false}},
                  {"If row 7, column 6 is 3: at once.",
                   "If row 7, column 6 is 4:",
                   "1. In row 2, the digit 4 can only go in column 3 (hidden single).",
                   "2. In box 7, the digit 4 can only go in row 8, column 2 (hidden single).",
                   "3. In box 7, the digit 3 can only go in row 7, column 2 (hidden single).",
                   "If row 7, column 6 is 9:",
                   "1. In row 8, the digit 9 can only go in column 2 (hidden single).",
                   "2. In box 7, the digit 3 can only go in row 7, column 2 (hidden single).",
                   "Either way row 7, column 5 cannot be 3."}}),
    [](const auto& info) { return std::string(info.param.position); });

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
