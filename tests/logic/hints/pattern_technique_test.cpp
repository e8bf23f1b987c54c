// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The techniques that come before forcing chains in rival solvers: finned
// and sashimi fish, BUG+1, the further unique rectangles, Sue de Coq, ALS
// wings and chains, the death blossom and Kraken fish. One table of
// positions, each worked out by hand from its values: what the step rules
// out, how the hint says it, what it marks on the candidates (fins, sets A
// and B) and a chain's links in order; that every elimination holds in the
// one solution, and that nothing simpler finds anything there.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cells/candidates.h"
#include "hints/technique_hint.h"
#include "hints/technique_list.h"
#include "solving/solution_count.h"
#include "technique_check.h"
#include "technique_positions.h"

namespace quilvane {
namespace {

using testing_grids::Cell;
using testing_grids::GridFromText;

constexpr CandidateRole kA = CandidateRole::ColourA;
constexpr CandidateRole kB = CandidateRole::ColourB;
constexpr CandidateRole kFin = CandidateRole::Fin;

struct PatternCase {
  const char* name;
  Technique technique;
  const char* grid;                   // 81 cells, '.' empty
  std::vector<Elimination> removed;   // what earlier steps had ruled out, when not just the values
  const char* text;
  std::vector<Elimination> eliminations;
  std::vector<int> pattern;                // in the order the step reads them
  std::vector<MarkedCandidate> marked;     // candidates in a role other than the pattern's
  std::vector<ChainLink> links;            // in reading order
};

void PrintTo(const PatternCase& c, std::ostream* out) { *out << c.name; }

CandidateGrid CandidatesOfCase(const PatternCase& c) { return testing_grids::CandidatesFromText(c.grid, c.removed); }

testing_grids::Removed RemovedOf(const PatternCase& c) {
  testing_grids::Removed removed;
  for (const Elimination& gone : c.removed) removed.push_back({gone.cell, gone.digit});
  return removed;
}

std::vector<MarkedCandidate> NotPattern(const std::vector<MarkedCandidate>& candidates) {
  std::vector<MarkedCandidate> marked;
  for (const MarkedCandidate& candidate : candidates) {
    if (candidate.role != CandidateRole::Pattern) marked.push_back(candidate);
  }
  std::ranges::sort(marked, [](const MarkedCandidate& a, const MarkedCandidate& b) {
    return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
  });
  return marked;
}

class PatternTechnique : public testing::TestWithParam<PatternCase> {};

TEST_P(PatternTechnique, FindsAndSaysTheStep) {
  const PatternCase& c = GetParam();
  const std::optional<EliminationStep> step = FindAdvancedStep(CandidatesOfCase(c), {.unique = true});
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(step->technique, c.technique);
  EXPECT_EQ(StepText(*step), c.text);
  EXPECT_EQ(step->cleared, c.eliminations);
  EXPECT_EQ(step->pattern, c.pattern);
}

// Every marked candidate is one the grid has, in a cell of the pattern; the
// fins and sets are told apart; a chain's links come in reading order.
TEST_P(PatternTechnique, MarksItsCandidatesAndLinks) {
  const PatternCase& c = GetParam();
  const CandidateGrid grid = CandidatesOfCase(c);
  const std::optional<EliminationStep> step = FindAdvancedStep(grid, {.unique = true});
  ASSERT_TRUE(step.has_value());
  ASSERT_FALSE(step->candidates.empty());
  for (const MarkedCandidate& candidate : step->candidates) {
    EXPECT_TRUE(grid.candidates[candidate.cell] & DigitBit(candidate.digit)) << candidate.cell;
    EXPECT_NE(std::ranges::find(step->pattern, candidate.cell), step->pattern.end()) << candidate.cell;
  }
  EXPECT_EQ(NotPattern(step->candidates), NotPattern(c.marked));
  EXPECT_EQ(step->links, c.links);
}

// The basic techniques are checked apart from the finder (technique_check.h);
// those between the hidden pair and this one, by the list itself.
TEST_P(PatternTechnique, GridNeedsThisTechnique) {
  const PatternCase& c = GetParam();
  EXPECT_EQ(testing_grids::SimplerFindings(GridFromText(c.grid), testing_grids::Level::Beyond, RemovedOf(c)),
            std::vector<std::string>{});
  const std::vector<EliminationStep> steps = FindStepOfEachTechnique(CandidatesOfCase(c), {.unique = true});
  ASSERT_FALSE(steps.empty());
  EXPECT_EQ(steps.front().technique, c.technique) << StepText(steps.front());
}

// Each grid comes from a puzzle with one solution, and so has one itself:
// an eliminated digit put in its cell leaves none.
TEST_P(PatternTechnique, EveryEliminationHoldsInTheSolution) {
  const PatternCase& c = GetParam();
  const DigitGrid grid = GridFromText(c.grid);
  ASSERT_EQ(CountSolutions(grid), SolutionCount::One);
  ASSERT_FALSE(c.eliminations.empty());
  for (const Elimination& gone : c.eliminations) {
    EXPECT_EQ(CountSolutions(testing_grids::WithDigit(grid, gone.cell, gone.digit)), SolutionCount::None) << gone.cell;
  }
}

// Positions that need nothing but their values.
class PatternHintFromValues : public testing::TestWithParam<PatternCase> {};

// From the values alone (every candidate they allow, as Fill In All Marks
// writes them) the hint is that one step and nothing more: no placement,
// its eliminations, its pattern and the cells that lose a candidate.
TEST_P(PatternHintFromValues, IsTheStepAlone) {
  const PatternCase& c = GetParam();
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

// Positions met walking the public sets (../shared/puzzle-sets, by file and
// line) with the hints, where the technique was the first to find anything;
// the rarer ones, walking puzzles made to practise them. Where earlier
// eliminations had to be kept to get there, they are listed.
const std::vector<PatternCase>& Positions() {
  static const std::vector<PatternCase> positions{
      // top1465 line 182. Row 4 holds 7 only in columns 3 and 5; row 7 in
      // columns 3, 4 and 5, the fin in column 4.
      PatternCase{"FinnedXWing", Technique::FinnedXWing,
                  "......87..7..9.31...3..7..51..6......5..2..4...8..9..74.....2...6..1..5......6..3",
                  {},
                  "Finned X-Wing on 7 in rows 4 and 7, columns 3 and 5, with a fin in row 7, column 4: either the "
                  "fin holds 7, or it keeps to columns 3 and 5 in those rows and they lose it elsewhere; either way "
                  "row 9, column 5, in the fin's box, cannot be 7",
                  {{Cell(9, 5), 7}},
                  {Cell(4, 3), Cell(4, 5), Cell(7, 3), Cell(7, 4), Cell(7, 5)},
                  {{Cell(7, 4), 7, kFin}},
                  {}},
      // sudoku17_sample3072 line 2204. Column 1 holds 8 only in rows 6 and
      // 9, column 7 in rows 4 and 9: with the fin in row 6 gone, column 1
      // keeps one place in the covers.
      PatternCase{"SashimiXWing", Technique::FinnedXWing,
                  "6318794..5284..9174791523..1...47.3.2473..591....157.47..6.124996452.17..12794...",
                  {},
                  "Sashimi X-Wing on 8 in columns 1 and 7, rows 4 and 9, with a fin in row 6, column 1: either the "
                  "fin holds 8, or it keeps to rows 4 and 9 in those columns and they lose it elsewhere; either way "
                  "row 4, column 2, in the fin's box, cannot be 8",
                  {{Cell(4, 2), 8}},
                  {Cell(4, 7), Cell(6, 1), Cell(9, 1), Cell(9, 7)},
                  {{Cell(6, 1), 8, kFin}},
                  {}},
      // top1465 line 125. Row 1 holds 1 in columns 5 and 6, row 4 in
      // columns 3, 5 and 6, row 7 in columns 3, 4, 5 and 6.
      PatternCase{"FinnedSwordfish", Technique::FinnedSwordfish,
                  "4..6..3...1..2..6...8..7..19..8..5...4..5..1......2..75.....6...3..8..4......9..5",
                  {},
                  "Finned Swordfish on 1 in rows 1, 4 and 7, columns 3, 5 and 6, with a fin in row 7, column 4: "
                  "either the fin holds 1, or it keeps to columns 3, 5 and 6 in those rows and they lose it "
                  "elsewhere; either way row 8, column 6, and row 9, column 5, in the fin's box, cannot be 1",
                  {{Cell(8, 6), 1}, {Cell(9, 5), 1}},
                  {Cell(1, 5), Cell(1, 6), Cell(4, 3), Cell(4, 5), Cell(4, 6), Cell(7, 3), Cell(7, 4), Cell(7, 5),
                   Cell(7, 6)},
                  {{Cell(7, 4), 1, kFin}},
                  {}},
      // top1465 line 247. Every empty cell holds two candidates but row 5,
      // column 5 (6, 7 or 9); 7 has three places in row 5, column 5 and
      // box 5, every other count is two.
      PatternCase{"BugPlusOne", Technique::BugPlusOne,
                  "81925637457284316934691728515.3..9.62.......86.84....1465739812781524693923...457",
                  {},
                  "BUG+1: every empty cell but row 5, column 5 holds two candidates, and every digit has two places "
                  "in each row, column and box it is missing from, but 7, which has three around row 5, column 5; "
                  "if row 5, column 5 were not 7, every cell and unit would be left a pair that could be filled in "
                  "two ways, and the puzzle would have a second solution; so row 5, column 5 is 7 and cannot be 6 "
                  "or 9",
                  {{Cell(5, 5), 6}, {Cell(5, 5), 9}},
                  {Cell(5, 5)},
                  {},
                  {}},
      // top95 line 55. Row 6, column 7 holds 2 or 9; row 4 holds 2 only in
      // columns 6 and 7, column 6 only in rows 4 and 6.
      PatternCase{"HiddenRectangle", Technique::UniqueRectangle,
                  "47.52...3895..3.2432....7.5517....4.289645371634.1..587.2......1.8....32943286517",
                  {},
                  "Hidden rectangle on the digits 2 and 9 in rows 4 and 6, columns 6 and 7: row 6, column 7 can only "
                  "be 2 or 9, and in row 4 and in column 6, the digit 2 can only go in the four cells, so row 4, "
                  "column 6 cannot be 9, else the four cells could swap them",
                  {{Cell(4, 6), 9}},
                  {Cell(4, 6), Cell(4, 7), Cell(6, 6), Cell(6, 7)},
                  {},
                  {}},
      // top1465 line 1020. Column 4, rows 1 and 3 hold 3, 4 or 7 and 6 or 7;
      // row 9, column 4 holds 4 or 7; row 2, column 5 8 or 9, row 2,
      // column 6 3 or 9, row 3, column 5 6 or 8.
      PatternCase{"SueDeCoq", Technique::SueDeCoq,
                  "861.2.5.95471..6.2239..54.17.58.6324682.4.7.54.35728.6954238167178...2.3326...9.8",
                  {},
                  "Sue de Coq where box 2 meets column 4: column 4, rows 1 and 3 hold 3, 4, 6 or 7; with row 9, "
                  "column 4 (4 or 7) in the column and row 2, columns 5 and 6, and row 3, column 5 (3, 6, 8 or 9) in the "
                  "box, these six cells hold the six digits 3, 4, 6, 7, 8 and 9, each once; so row 1, column 6 "
                  "cannot be 3, and row 8, column 4 cannot be 4",
                  {{Cell(1, 6), 3}, {Cell(8, 4), 4}},
                  {Cell(1, 4), Cell(3, 4), Cell(9, 4), Cell(2, 5), Cell(2, 6), Cell(3, 5)},
                  {{Cell(9, 4), 4, kA}, {Cell(9, 4), 7, kA}, {Cell(2, 5), 8, kB}, {Cell(2, 5), 9, kB},
                   {Cell(2, 6), 3, kB}, {Cell(2, 6), 9, kB}, {Cell(3, 5), 6, kB}, {Cell(3, 5), 8, kB}},
                  {}},
      // top1465 line 734. A: column 5, rows 5 and 6 (4 or 7; 4, 7 or 8);
      // B: row 3, columns 5, 7 and 8 (4 or 8; 2 or 4; 2, 4 or 6); C: column
      // 6, rows 3, 5, 6 and 8 (4, 5, 6 or 8; 2, 4 or 5; 2, 4, 5 or 8; 2, 4
      // or 8). The 8s of A and B share column 5, the 6s of B and C row 3.
      PatternCase{"AlsXyWing", Technique::AlsXyWing,
                  "..2.913.51...23.8.9..7....1....3..52..6.....8.9.1..6.37.8.695.4....1..3..4..57...",
                  {},
                  "ALS-XY-Wing: set A (column 5, rows 5 and 6: 4, 7 or 8), set B (row 3, columns 5, 7 and 8: 2, 4, "
                  "6 or 8) and set C (column 6, rows 3, 5, 6 and 8: 2, 4, 5, 6 or 8) each hold one digit more than "
                  "they have cells; A and B cannot both hold 8, nor can B and C both hold 6; were 4 in neither A nor "
                  "C, A would hold 8, B would then hold 6, and C would be left too few digits; so A or C holds 4, "
                  "and row 4, column 6, seeing every 4 in them, cannot be 4",
                  {{Cell(4, 6), 4}},
                  {Cell(5, 5), Cell(6, 5), Cell(3, 5), Cell(3, 7), Cell(3, 8), Cell(3, 6), Cell(5, 6), Cell(6, 6),
                   Cell(8, 6)},
                  {{Cell(5, 5), 4, kA}, {Cell(5, 5), 7, kA}, {Cell(6, 5), 4, kA}, {Cell(6, 5), 7, kA},
                   {Cell(6, 5), 8, kA}, {Cell(3, 5), 4, kB}, {Cell(3, 5), 8, kB}, {Cell(3, 7), 2, kB},
                   {Cell(3, 7), 4, kB}, {Cell(3, 8), 2, kB}, {Cell(3, 8), 4, kB}, {Cell(3, 8), 6, kB},
                   {Cell(3, 6), 4, kA}, {Cell(3, 6), 5, kA}, {Cell(3, 6), 6, kA}, {Cell(3, 6), 8, kA},
                   {Cell(5, 6), 2, kA}, {Cell(5, 6), 4, kA}, {Cell(5, 6), 5, kA}, {Cell(6, 6), 2, kA},
                   {Cell(6, 6), 4, kA}, {Cell(6, 6), 5, kA}, {Cell(6, 6), 8, kA}, {Cell(8, 6), 2, kA},
                   {Cell(8, 6), 4, kA}, {Cell(8, 6), 8, kA}},
                  {}},
      // top95 line 69, after its first placements. A: row 8, columns 3, 7
      // and 9 (1, 4 or 7; 2, 4 or 7; 2, 4 or 7); column 2 holds 1 only in
      // rows 4 and 9; row 4, column 8 holds 1 or 5; B: box 9's row 8,
      // columns 7 and 9, and row 9, column 8 (2, 5 or 7).
      PatternCase{"AlsChain", Technique::AlsChain,
                  ".3.....4...2..4..1.7..5..9.2.3..7....4..6....69.1..8..32....1..85.9...6.....8...3",
                  {},
                  "ALS chain: if 2 is not in row 8, columns 7 and 9, then set A (row 8, columns 3, 7 and 9: 1, 2, 4 "
                  "or 7) is left with 1, 4 and 7, so row 8, column 3 is 1, so row 9, column 2 is not 1, so row 4, "
                  "column 2 is 1, so row 4, column 8 is not 1, so row 4, column 8 is 5, so row 9, column 8 is not 5, "
                  "so set B (row 8, columns 7 and 9, and row 9, column 8: 2, 4, 5 or 7) is left with 2, 4 and 7, so 2 is "
                  "in row 8, columns 7 and 9, and row 9, column 8; so 2 is in row 8, columns 7 and 9, and row 9, "
                  "column 8 "
                  "either way, and row 9, column 7 cannot be 2",
                  {{Cell(9, 7), 2}},
                  {Cell(8, 7), Cell(8, 9), Cell(8, 3), Cell(9, 2), Cell(4, 2), Cell(4, 8), Cell(9, 8)},
                  {{Cell(8, 3), 1, kA}, {Cell(8, 3), 4, kA}, {Cell(8, 3), 7, kA}, {Cell(8, 7), 2, kA},
                   {Cell(8, 7), 4, kA}, {Cell(8, 7), 7, kA}, {Cell(8, 9), 2, kA}, {Cell(8, 9), 4, kA},
                   {Cell(8, 9), 7, kA}, {Cell(9, 8), 2, kB}, {Cell(9, 8), 5, kB}, {Cell(9, 8), 7, kB}},
                  {{Cell(8, 7), 2, Cell(8, 3), 1, true},
                   {Cell(8, 3), 1, Cell(9, 2), 1, false},
                   {Cell(9, 2), 1, Cell(4, 2), 1, true},
                   {Cell(4, 2), 1, Cell(4, 8), 1, false},
                   {Cell(4, 8), 1, Cell(4, 8), 5, true},
                   {Cell(4, 8), 5, Cell(9, 8), 5, false},
                   {Cell(9, 8), 5, Cell(8, 7), 2, true}}},
      // Made to practise unique rectangles, on the way. Row 8, column 4
      // holds 3 or 5; the other corners 3, 5 or 8.
      PatternCase{"RectangleTypeFive", Technique::UniqueRectangle,
                  "41326579852..9.41..9..41.5.9.412.567.624579.11756.9..4..9..4...2....6.49.4.9.2375",
                  {{Cell(7, 1), 6}, {Cell(7, 4), 7}, {Cell(8, 4), 7}, {Cell(8, 4), 8}, {Cell(8, 5), 8}},
                  "Unique rectangle (type 5) on the digits 3 and 5 in rows 7 and 8, columns 2 and 4: one of row 7, "
                  "columns 2 and 4; row 8, column 2 must be 8, so row 7, column 1, seeing all of them, cannot be 8",
                  {{Cell(7, 1), 8}},
                  {Cell(7, 2), Cell(7, 4), Cell(8, 2), Cell(8, 4)},
                  {},
                  {}},
      // Made to practise unique rectangles, on the way. Row 1, column 3 and
      // row 2, column 5 hold 2 or 5; rows 1 and 2 hold 5 only in columns 3
      // and 5.
      PatternCase{"RectangleTypeSix", Technique::UniqueRectangle,
                  "17.8.34..36.9......9...75....3.4.97.6....9.15..........3.51....2..7963.87.6..21..",
                  {{Cell(2, 6), 5}, {Cell(2, 7), 8}, {Cell(3, 4), 2}, {Cell(3, 4), 6}, {Cell(4, 2), 5}, {Cell(5, 3), 2}, {Cell(5, 5), 2}, {Cell(6, 1), 4}, {Cell(6, 2), 4}, {Cell(6, 2), 5}, {Cell(6, 3), 2}, {Cell(6, 3), 4}, {Cell(6, 3), 5}, {Cell(6, 4), 3}, {Cell(6, 5), 2}, {Cell(6, 5), 3}, {Cell(6, 5), 5}, {Cell(6, 5), 6}, {Cell(6, 8), 2}, {Cell(6, 8), 6}, {Cell(6, 8), 8}, {Cell(6, 9), 2}, {Cell(6, 9), 6}, {Cell(7, 1), 8}, {Cell(7, 8), 4}, {Cell(7, 8), 9}, {Cell(7, 9), 2}, {Cell(7, 9), 4}, {Cell(7, 9), 9}, {Cell(8, 3), 5}},
                  "Unique rectangle (type 6) on the digits 2 and 5 in rows 1 and 2, columns 3 and 5: in rows 1 and "
                  "2, the digit 5 can only go in the four cells, so neither row 1, column 5 nor row 2, column 3 can "
                  "be 5, else the four cells could swap them",
                  {{Cell(1, 5), 5}, {Cell(2, 3), 5}},
                  {Cell(1, 3), Cell(1, 5), Cell(2, 3), Cell(2, 5)},
                  {},
                  {}},
      // Made to practise finned Jellyfish, on the way. Row 2 holds 9 in
      // columns 5, 8 and 9, row 4 in columns 1 and 6, row 7 in columns 1, 5
      // and 9, row 9 in columns 1, 6 and 9.
      PatternCase{"FinnedJellyfish", Technique::FinnedJellyfish,
                  "2.9..1...7612.53..58...721..2.85.731158.7..623.7126....1.7.852.8.5.12....7254.18.",
                  {{Cell(1, 5), 6}, {Cell(1, 7), 4}, {Cell(1, 8), 4}, {Cell(1, 9), 4}, {Cell(1, 9), 6}, {Cell(1, 9), 8}, {Cell(3, 4), 3}, {Cell(3, 9), 4}, {Cell(5, 4), 4}, {Cell(6, 8), 9}, {Cell(6, 9), 9}, {Cell(8, 7), 9}},
                  "Finned Jellyfish on 9 in rows 2, 4, 7 and 9, columns 1, 5, 6 and 9, with a fin in row 2, column "
                  "8: either the fin holds 9, or it keeps to columns 1, 5, 6 and 9 in those rows and they lose it "
                  "elsewhere; either way row 3, column 9, in the fin's box, cannot be 9",
                  {{Cell(3, 9), 9}},
                  {Cell(2, 5), Cell(2, 8), Cell(2, 9), Cell(4, 1), Cell(4, 6), Cell(7, 1), Cell(7, 5), Cell(7, 9),
                   Cell(9, 1), Cell(9, 6), Cell(9, 9)},
                  {{Cell(2, 8), 9, kFin}},
                  {}},
      // Made to practise death blossoms, on the way. The stem holds 2, 7 or
      // 8; A: row 3, column 2 (2 or 9); B: row 3, columns 1, 2, 3 and 5
      // (5, 7 or 8; 2 or 9; 5, 7 or 8; 2 or 8); C: row 1, columns 1 and 7
      // (4 or 8; 4, 8 or 9).
      PatternCase{"DeathBlossom", Technique::DeathBlossom,
                  ".3..65.1...1.375.....4.1.6..143.62892...98.3.983..47561....9...359.4267..4...3..5",
                  {{Cell(1, 1), 7}, {Cell(1, 9), 4}, {Cell(1, 9), 8}, {Cell(3, 2), 7}, {Cell(3, 3), 2}, {Cell(3, 9), 8}, {Cell(5, 4), 1}, {Cell(7, 4), 8}, {Cell(7, 5), 7}, {Cell(9, 4), 1}, {Cell(9, 4), 8}},
                  "Death blossom: row 1, column 3 (2, 7 or 8) is the stem; were it 2, set A (row 3, column 2: 2 or "
                  "9) would lose 2 and hold 9; were it 7, set B (row 3, columns 1, 2, 3 and 5: 2, 5, 7, 8 or 9) "
                  "would lose 7 and hold 9; were it 8, set C (row 1, columns 1 and 7: 4, 8 or 9) would lose 8 and "
                  "hold 9; whichever it is, row 3, column 7, seeing every 9 of those sets, cannot be 9",
                  {{Cell(3, 7), 9}},
                  {Cell(1, 3), Cell(3, 2), Cell(3, 1), Cell(3, 3), Cell(3, 5), Cell(1, 1), Cell(1, 7)},
                  {{Cell(3, 2), 2, kA}, {Cell(3, 2), 9, kA}, {Cell(3, 1), 5, kB}, {Cell(3, 1), 7, kB},
                   {Cell(3, 1), 8, kB}, {Cell(3, 3), 5, kB}, {Cell(3, 3), 7, kB}, {Cell(3, 3), 8, kB},
                   {Cell(3, 5), 2, kB}, {Cell(3, 5), 8, kB}, {Cell(1, 1), 4, kA}, {Cell(1, 1), 8, kA},
                   {Cell(1, 7), 4, kA}, {Cell(1, 7), 8, kA}, {Cell(1, 7), 9, kA}},
                  {}},
      // Made to practise Kraken fish, on the way. Row 1 holds 2 in columns
      // 4, 7 and 9, row 7 in columns 4, 6, 7 and 9: fins in row 1, column 9,
      // and row 7, columns 6 and 9, each tied to row 2, column 7.
      PatternCase{"KrakenTypeOne", Technique::KrakenFish,
                  "..4.58.9.19..3...5.25.7......9..561.......5.7253761984..6.4..5..82513...5...9....",
                  {{Cell(3, 4), 4}, {Cell(4, 4), 2}, {Cell(4, 4), 8}, {Cell(5, 4), 2}, {Cell(5, 4), 8}, {Cell(5, 6), 2}, {Cell(7, 2), 7}, {Cell(7, 7), 7}, {Cell(9, 2), 7}, {Cell(9, 7), 7}, {Cell(9, 8), 6}, {Cell(9, 9), 6}},
                  "Kraken X-Wing on 2 in rows 1 and 7, columns 4 and 7, with fins in row 1, column 9, and row 7, columns "
                  "6 and 9: if no fin holds 2, the digit keeps to those columns in those rows, and row 2, column 7 "
                  "cannot be 2; if row 1, column 9 is 2, then row 2, column 7 is not 2; if row 7, column 6 is 2, "
                  "then 2 is not in column 6, rows 2 and 9, so set A (column 6, rows 2, 3, 5 and 9: 2, 4, 6, 7 or 9) "
                  "is left with 4, 6, 7 and 9, so row 9, column 6 is 7, so row 9, column 3 is not 7, so row 2, "
                  "column 3 is 7, so row 2, column 8 is not 7, so set B (row 2, columns 4, 6 and 8: 2, 4, 6 or 7) is "
                  "left with 2, 4 and 6, so 2 is in row 2, columns 4, 6 and 8, so row 2, column 7 is not 2; if row "
                  "7, column 9 is 2, then row 4, column 9 is not 2, so row 4, column 9 is 3, so row 4, column 4 is "
                  "not 3, so set C (column 4, rows 2, 4, 7 and 9: 2, 3, 4, 6 or 8) is left with 2, 4, 6 and 8, so 2 "
                  "is in column 4, rows 2, 7 and 9, so row 1, column 4 is not 2, so 2 is in row 1, columns 7 and 9, "
                  "so row 2, column 7 is not 2; so row 2, column 7 cannot be 2",
                  {{Cell(2, 7), 2}},
                  {Cell(1, 4), Cell(1, 7), Cell(7, 4), Cell(7, 7), Cell(1, 9), Cell(7, 6), Cell(7, 9), Cell(2, 7),
                   Cell(2, 6), Cell(9, 6), Cell(3, 6), Cell(5, 6), Cell(9, 3), Cell(2, 3), Cell(2, 8), Cell(2, 4),
                   Cell(4, 9), Cell(4, 4), Cell(9, 4)},
                  {{Cell(1, 9), 2, kFin}, {Cell(7, 6), 2, kFin}, {Cell(7, 9), 2, kFin}, {Cell(2, 6), 2, kA},
                   {Cell(2, 6), 4, kA}, {Cell(2, 6), 6, kA}, {Cell(3, 6), 4, kA}, {Cell(3, 6), 6, kA},
                   {Cell(3, 6), 9, kA}, {Cell(5, 6), 4, kA}, {Cell(5, 6), 9, kA}, {Cell(9, 6), 2, kA},
                   {Cell(9, 6), 6, kA}, {Cell(9, 6), 7, kA}, {Cell(2, 4), 2, kB}, {Cell(2, 4), 4, kB},
                   {Cell(2, 4), 6, kB}, {Cell(2, 8), 2, kB}, {Cell(2, 8), 4, kB}, {Cell(2, 8), 6, kB},
                   {Cell(2, 8), 7, kB}, {Cell(4, 4), 3, kA}, {Cell(4, 4), 4, kA}, {Cell(7, 4), 8, kA},
                   {Cell(9, 4), 2, kA}, {Cell(9, 4), 6, kA}, {Cell(9, 4), 8, kA}},
                  {{Cell(1, 9), 2, Cell(2, 7), 2, false},
                   {Cell(7, 6), 2, Cell(2, 6), 2, false}, {Cell(2, 6), 2, Cell(9, 6), 7, true},
                   {Cell(9, 6), 7, Cell(9, 3), 7, false}, {Cell(9, 3), 7, Cell(2, 3), 7, true},
                   {Cell(2, 3), 7, Cell(2, 8), 7, false}, {Cell(2, 8), 7, Cell(2, 4), 2, true},
                   {Cell(2, 4), 2, Cell(2, 7), 2, false},
                   {Cell(7, 9), 2, Cell(4, 9), 2, false}, {Cell(4, 9), 2, Cell(4, 9), 3, true},
                   {Cell(4, 9), 3, Cell(4, 4), 3, false}, {Cell(4, 4), 3, Cell(2, 4), 2, true},
                   {Cell(2, 4), 2, Cell(1, 4), 2, false}, {Cell(1, 4), 2, Cell(1, 7), 2, true},
                   {Cell(1, 7), 2, Cell(2, 7), 2, false}}},
      // top95 line 69. Row 3 holds 1 in columns 1, 3 and 6, row 5 in
      // columns 1, 3 and 8; in column 1 the fish puts 1 in row 3 or 5.
      PatternCase{"KrakenTypeTwo", Technique::KrakenFish,
                  ".......4...2..4..1.7..5..9...3..7....4..6....69.1..8..32....1..85.9...6.....8...3",
                  {},
                  "Kraken X-Wing on 1 in rows 3 and 5, columns 1 and 8, with fins in row 3, columns 3 and 6, and row 5, "
                  "column 3: if no fin holds 1, then column 1 holds it on one of those rows; so one of row 3, "
                  "columns 1, 3 and 6, and row 5, columns 1 and 3 is 1; if row 3, column 3 is 1, then row 8, column 3 is "
                  "not 1, so set A (row 8, columns 3, 7 and 9: 1, 2, 4 or 7) is left with 2, 4 and 7, so 2 is in row "
                  "8, columns 7 and 9, so row 9, column 8 is not 2, so 2 is in column 8, rows 4, 5 and 6, so row 4, "
                  "column 7 is not 2; if row 3, column 6 is 1, then row 1, column 5 is not 1, so row 8, column 5 is "
                  "1, so row 8, column 3 is not 1, so set A (row 8, columns 3, 7 and 9: 1, 2, 4 or 7) is left with "
                  "2, 4 and 7, so 2 is in row 8, columns 7 and 9, so row 9, column 8 is not 2, so 2 is in column 8, "
                  "rows 4, 5 and 6, so row 4, column 7 is not 2; if row 5, column 3 is 1, then row 8, column 3 is "
                  "not 1, so set A (row 8, columns 3, 7 and 9: 1, 2, 4 or 7) is left with 2, 4 and 7, so 2 is in row "
                  "8, columns 7 and 9, so row 9, column 8 is not 2, so 2 is in column 8, rows 4, 5 and 6, so row 4, "
                  "column 7 is not 2; if row 3, column 1 is 1, then 1 is not in column 1, rows 1 and 4, so set B "
                  "(column 1, rows 1, 2 and 4: 1, 2, 5 or 9) is left with 2, 5 and 9, so row 4, column 1 is 2, so "
                  "row 4, column 7 is not 2; if row 5, column 1 is 1, then 1 is not in column 1, rows 1 and 4, so "
                  "set B (column 1, rows 1, 2 and 4: 1, 2, 5 or 9) is left with 2, 5 and 9, so row 4, column 1 is 2, "
                  "so row 4, column 7 is not 2; so row 4, column 7 cannot be 2",
                  {{Cell(4, 7), 2}},
                  {Cell(3, 1), Cell(5, 1), Cell(5, 8), Cell(3, 3), Cell(3, 6), Cell(5, 3), Cell(8, 3), Cell(8, 7),
                   Cell(8, 9), Cell(9, 8), Cell(4, 8), Cell(6, 8), Cell(4, 7), Cell(1, 5), Cell(8, 5), Cell(1, 1),
                   Cell(4, 1), Cell(2, 1)},
                  {{Cell(3, 3), 1, kFin}, {Cell(3, 6), 1, kFin}, {Cell(5, 3), 1, kFin}, {Cell(8, 3), 1, kA},
                   {Cell(8, 3), 4, kA}, {Cell(8, 3), 7, kA}, {Cell(8, 7), 2, kA}, {Cell(8, 7), 4, kA},
                   {Cell(8, 7), 7, kA}, {Cell(8, 9), 2, kA}, {Cell(8, 9), 4, kA}, {Cell(8, 9), 7, kA},
                   {Cell(1, 1), 1, kB}, {Cell(1, 1), 5, kB}, {Cell(1, 1), 9, kB}, {Cell(2, 1), 5, kB},
                   {Cell(2, 1), 9, kB}, {Cell(4, 1), 1, kB}, {Cell(4, 1), 2, kB}, {Cell(4, 1), 5, kB}},
                  {{Cell(3, 3), 1, Cell(8, 3), 1, false}, {Cell(8, 3), 1, Cell(8, 7), 2, true},
                   {Cell(8, 7), 2, Cell(9, 8), 2, false}, {Cell(9, 8), 2, Cell(4, 8), 2, true},
                   {Cell(4, 8), 2, Cell(4, 7), 2, false},
                   {Cell(3, 6), 1, Cell(1, 5), 1, false}, {Cell(1, 5), 1, Cell(8, 5), 1, true},
                   {Cell(8, 5), 1, Cell(8, 3), 1, false}, {Cell(8, 3), 1, Cell(8, 7), 2, true},
                   {Cell(8, 7), 2, Cell(9, 8), 2, false}, {Cell(9, 8), 2, Cell(4, 8), 2, true},
                   {Cell(4, 8), 2, Cell(4, 7), 2, false},
                   {Cell(5, 3), 1, Cell(8, 3), 1, false}, {Cell(8, 3), 1, Cell(8, 7), 2, true},
                   {Cell(8, 7), 2, Cell(9, 8), 2, false}, {Cell(9, 8), 2, Cell(4, 8), 2, true},
                   {Cell(4, 8), 2, Cell(4, 7), 2, false},
                   {Cell(3, 1), 1, Cell(1, 1), 1, false}, {Cell(1, 1), 1, Cell(4, 1), 2, true},
                   {Cell(4, 1), 2, Cell(4, 7), 2, false},
                   {Cell(5, 1), 1, Cell(1, 1), 1, false}, {Cell(1, 1), 1, Cell(4, 1), 2, true},
                   {Cell(4, 1), 2, Cell(4, 7), 2, false}}},
  };
  return positions;
}

std::vector<PatternCase> ValuesOnlyPositions() {
  std::vector<PatternCase> found;
  for (const PatternCase& c : Positions()) {
    if (c.removed.empty()) found.push_back(c);
  }
  return found;
}

INSTANTIATE_TEST_SUITE_P(Positions, PatternTechnique, testing::ValuesIn(Positions()),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Positions, PatternHintFromValues, testing::ValuesIn(ValuesOnlyPositions()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quilvane
