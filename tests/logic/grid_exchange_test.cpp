// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Tests of the grid's exchange with puzzle text, counts and hints.

#include <gtest/gtest.h>

#include "commands/player_editing.h"
#include "commands/validation.h"
#include "digit_grid_text.h"
#include "grid_exchange.h"
#include "grid_setup.h"
#include "hints/hint.h"
#include "marks/marks.h"
#include "puzzles.h"
#include "puzzle_text/puzzle_reading.h"
#include "puzzle_text/saved_game.h"
#include "recording_window.h"

namespace quilvane {
namespace {

const RecordedMessage kInputError{"Input Error!", MessageIcon::Critical, "Quilvane"};

// A game under way: the wikipedia example validated, then entries (one of
// them odd), temporary numbers and an emptied temporary-number look.
Grid GameUnderWay() {
  Grid grid = GridFromPuzzle(PuzzleNamed("wikipedia_example").givens);
  RecordingWindow window;
  RunValidateCommand(grid, window);
  Type(grid, 2, "4");
  Type(grid, 3, " 12\n#x%");
  MakeTemporary(grid, 5, "8");
  MakeTemporary(grid, 75, "1 2 3");
  return grid;
}

void ExpectSameCells(const Grid& a, const Grid& b) {
  for (int index = 0; index < kCellCount; ++index) {
    EXPECT_EQ(a[index].text, b[index].text) << index;
    EXPECT_EQ(a[index].enabled, b[index].enabled) << index;
    EXPECT_EQ(a[index].points, b[index].points) << index;
    EXPECT_EQ(a[index].bold, b[index].bold) << index;
    EXPECT_EQ(a[index].centred, b[index].centred) << index;
  }
}

TEST(GridExchange, SaveThenOpenGivesTheSameGrid) {
  const Grid saved = GameUnderWay();
  const std::optional<std::string> file = WritePuzzleFile(CellsOfGrid(saved));
  ASSERT_TRUE(file);
  const auto read = ReadPuzzles(*file);
  ASSERT_TRUE(std::holds_alternative<PuzzleText>(read));
  ASSERT_TRUE(std::get<PuzzleText>(read).savedGame);

  Grid opened = GridFromPuzzle("123456789");  // something to replace
  RecordingWindow window;
  EXPECT_TRUE(LoadPuzzle(opened, window, *std::get<PuzzleText>(read).savedGame));
  ExpectSameCells(opened, saved);
  EXPECT_TRUE(window.cdSolveEnabled);
  EXPECT_TRUE(window.messages.empty());
  EXPECT_EQ(file->substr(0, 81), PuzzleNamed("wikipedia_example").givens);
}

TEST(GridExchange, TheCellsOfAGridSayWhatEachHolds) {
  const PuzzleCells cells = CellsOfGrid(GameUnderWay());
  EXPECT_EQ(cells[0], (CellContent{CellKind::Given, "5"}));
  EXPECT_EQ(cells[2], (CellContent{CellKind::Entry, "4"}));
  EXPECT_EQ(cells[3], (CellContent{CellKind::Entry, " 12\n#x%"}));
  EXPECT_EQ(cells[5], (CellContent{CellKind::Temporary, "8"}));
  EXPECT_EQ(cells[6], CellContent{});
}

TEST(GridExchange, ThePuzzleIsTheGivensOrBeforeValidationTheEntries) {
  Grid grid;
  Type(grid, 0, "5");
  Type(grid, 40, "7");
  MakeTemporary(grid, 1, "3");
  EXPECT_EQ(PuzzleLine(PuzzleOfGrid(grid)), "5" + std::string(39, '.') + "7" + std::string(40, '.'));
  RecordingWindow window;
  RunValidateCommand(grid, window);
  Type(grid, 80, "9");  // an entry after validation is not part of the puzzle
  EXPECT_EQ(PuzzleLine(PuzzleOfGrid(grid)), "5" + std::string(39, '.') + "7" + std::string(40, '.'));
}

TEST(GridExchange, LoadingReplacesEverythingAndValidates) {
  Grid grid = GameUnderWay();
  RecordingWindow window;
  const std::string givens = PuzzleNamed("euler96_grid01").givens;
  EXPECT_TRUE(LoadPuzzle(grid, window, CellsOfGivens(testing_grids::GridFromText(givens))));
  EXPECT_EQ(Texts(grid), givens);
  for (int index = 0; index < kCellCount; ++index) {
    EXPECT_EQ(grid[index].enabled, givens[index] == '.') << index;
    EXPECT_EQ(grid[index].points, kFullSizePoints) << index;
    EXPECT_TRUE(grid[index].bold && grid[index].centred) << index;
  }
  EXPECT_EQ(grid.lstBin.Count(), 81);
  EXPECT_TRUE(window.cdSolveEnabled);
}

TEST(GridExchange, RepeatedGivensGetTheUsualInputError) {
  Grid grid;
  RecordingWindow window;
  PuzzleCells cells;
  cells[0] = {CellKind::Given, "4"};
  cells[8] = {CellKind::Given, "4"};
  EXPECT_FALSE(LoadPuzzle(grid, window, cells));
  EXPECT_EQ(window.messages, std::vector{kInputError});
  EXPECT_FALSE(grid[0].enabled || grid[8].enabled);
  EXPECT_FALSE(window.cdSolveEnabled);
}

TEST(GridExchange, GivenDigitsForCounting) {
  Grid grid = GameUnderWay();
  const std::optional<DigitGrid> digits = GivenDigits(grid);
  ASSERT_TRUE(digits);
  EXPECT_EQ((*digits)[0], 5);
  EXPECT_EQ((*digits)[2], 0);  // an entry, not a given
  EXPECT_EQ((*digits)[5], 0);  // a temporary number

  Grid odd;
  Type(odd, 10, "10");
  RecordingWindow window;
  RunValidateCommand(odd, window);
  EXPECT_FALSE(GivenDigits(odd));  // no solution holds a 10
}

TEST(GridExchange, AHintSeesGivensAndEntriesButNoTemporaryNumber) {
  const HintGrid hint = HintGridOf(GameUnderWay());
  EXPECT_EQ(hint.values[0], 5);
  EXPECT_TRUE(hint.given[0]);
  EXPECT_EQ(hint.values[2], 4);
  EXPECT_FALSE(hint.given[2]);
  EXPECT_EQ(hint.values[3], 12);  // " 12\n#x%" reads 12
  EXPECT_EQ(hint.values[5], 0);   // temporary
  EXPECT_FALSE(hint.given[5]);
  EXPECT_EQ(hint.given.count(), 30u);
}

TEST(GridExchange, AHintReadsTemporaryNumbersThatAreMarksAsMarks) {
  const HintGrid hint = HintGridOf(GameUnderWay());
  EXPECT_TRUE(hint.hasMarks);
  EXPECT_EQ(hint.marks[5], DigitBit(8));
  EXPECT_EQ(hint.marks[75], 0);  // "1 2 3" is not marks
  EXPECT_EQ(hint.marks[2], 0);   // an entry
  EXPECT_EQ(hint.marks[0], 0);   // a given
  EXPECT_FALSE(HintGridOf(GridFromPuzzle(PuzzleNamed("wikipedia_example").givens)).hasMarks);
}

// A puzzle validated, as VALIDATE THE GRID leaves it.
Grid Validated(const std::string& puzzle) {
  Grid grid = GridFromPuzzle(puzzle);
  RecordingWindow window;
  RunValidateCommand(grid, window);
  return grid;
}

Grid Marked(const std::string& puzzle) {
  Grid grid = Validated(puzzle);
  FillInAllMarks(grid);
  return grid;
}

// Hints and their application, worked out by hand on the candidates: the
// wikipedia example's row 5 is 4 25 2569 8 . 3 579 259 1 around row 5,
// column 5, whose one candidate is 5; row 1, column 3 has 1, 2 and 4, and
// the solution's 4.
constexpr int Cell(int row, int column) { return IndexOf(row - 1, column - 1); }
std::string Wikipedia() { return PuzzleNamed("wikipedia_example").givens; }
// In box 3, 2 lies only in row 1, whose columns 1 (1, 2) and 2 (1, 2, 4,
// 6, 9) lose it: a pointing pair, and no single before it.
constexpr const char* kPointing =
    "..87...3.7.....6.45....217.3.6......9.7..1...4........8....73416...38927.73.4.8..";

TEST(ApplyHint, PlacesTheDigitAndTakesItFromThePeersMarks) {
  Grid grid = Marked(Wikipedia());
  const Hint hint = FindHint(HintGridOf(grid));
  ASSERT_EQ(hint.placement, (Placement{Cell(5, 5), 5}));
  ASSERT_TRUE(ApplyHint(grid, hint));
  EXPECT_EQ(grid[Cell(5, 5)].text, "5");
  EXPECT_TRUE(HoldsEntry(grid[Cell(5, 5)]));
  EXPECT_TRUE(grid[Cell(5, 5)].enabled);
  EXPECT_EQ(grid[Cell(5, 2)].text, "2");    // row 5
  EXPECT_EQ(grid[Cell(5, 3)].text, "269");
  EXPECT_EQ(grid[Cell(5, 8)].text, "29");
  EXPECT_EQ(grid[Cell(7, 5)].text, "3");    // column 5
  EXPECT_EQ(grid[Cell(6, 4)].text, "9");    // box 5
  EXPECT_EQ(grid[Cell(4, 6)].text, "147");  // no 5 to lose
  EXPECT_EQ(grid[Cell(4, 2)].text, "125");  // no peer
}

TEST(ApplyHint, TakesWhatItRulesOutFromTheMarks) {
  Grid grid = Marked(kPointing);
  const Hint hint = FindHint(HintGridOf(grid));
  ASSERT_EQ(hint.eliminations, (std::vector<Elimination>{{Cell(1, 1), 2}, {Cell(1, 2), 2}}));
  ASSERT_TRUE(ApplyHint(grid, hint));
  EXPECT_EQ(grid[Cell(1, 1)].text, "1");
  EXPECT_EQ(grid[Cell(1, 2)].text, "1469");
  EXPECT_EQ(grid[Cell(1, 7)].text, "25");  // the pattern keeps its 2
  // The step is not given again: the next hint is the single it left.
  EXPECT_EQ(FindHint(HintGridOf(grid)).text, "Row 1, column 1 can only be 1: it has no other mark (naked single)");
}

// A cell without marks counts as holding what its peers allow: losing a
// candidate, it gets the others as marks, so the step is not given again.
TEST(ApplyHint, GivesAnUnmarkedCellTheOtherCandidates) {
  Grid grid = Marked(kPointing);
  SetMarks(grid, Cell(1, 2), 0);
  const Hint hint = FindHint(HintGridOf(grid));
  ASSERT_EQ(hint.eliminations, (std::vector<Elimination>{{Cell(1, 1), 2}, {Cell(1, 2), 2}}));
  ASSERT_TRUE(ApplyHint(grid, hint));
  EXPECT_EQ(grid[Cell(1, 2)].text, "1469");
  EXPECT_FALSE(HoldsEntry(grid[Cell(1, 2)]));
}

TEST(ApplyHint, AddsTheMissingMark) {
  Grid grid = Marked(Wikipedia());
  SetMarks(grid, Cell(1, 3), DigitBit(1) | DigitBit(2));
  const Hint hint = FindHint(HintGridOf(grid));
  ASSERT_EQ(hint.missingMark, (Placement{Cell(1, 3), 4}));
  ASSERT_TRUE(ApplyHint(grid, hint));
  EXPECT_EQ(grid[Cell(1, 3)].text, "124");
}

TEST(ApplyHint, FillsInTheMarksItAsksFor) {
  Grid grid = Validated(kPointing);
  const Hint hint = FindHint(HintGridOf(grid));
  ASSERT_TRUE(hint.offersMarks);
  ASSERT_TRUE(ApplyHint(grid, hint));
  EXPECT_EQ(Texts(grid), Texts(Marked(kPointing)));
  EXPECT_EQ(FindHint(HintGridOf(grid)).eliminations, (std::vector<Elimination>{{Cell(1, 1), 2}, {Cell(1, 2), 2}}));
}

TEST(ApplyHint, PutsTheRightDigitForAWrongEntry) {
  Grid grid = Marked(Wikipedia());
  Type(grid, Cell(1, 3), "9");
  const Hint hint = FindHint(HintGridOf(grid));
  ASSERT_EQ(hint.placement, (Placement{Cell(1, 3), 4}));
  ASSERT_TRUE(ApplyHint(grid, hint));
  EXPECT_EQ(grid[Cell(1, 3)].text, "4");
  EXPECT_EQ(grid[Cell(2, 2)].text, "27");  // 2, 4 and 7 before
}

// A digit put in without taking it from the peers' marks: the next hint
// takes them away.
TEST(ApplyHint, ClearsMarksAnEntryRulesOut) {
  Grid grid = Marked(Wikipedia());
  PlaceDigit(grid, Cell(5, 5), 5, false);
  const Hint hint = FindHint(HintGridOf(grid));
  EXPECT_EQ(hint.text, "Row 5, column 5 holds 5, so row 4, column 4; row 5, columns 2, 3, 7 and 8; row 6, column 4; "
                       "row 7, column 5, which see it, cannot be 5");
  ASSERT_TRUE(ApplyHint(grid, hint));
  EXPECT_EQ(grid[Cell(5, 3)].text, "269");
  EXPECT_EQ(grid[Cell(7, 5)].text, "3");
}

TEST(ApplyHint, ChangesNothingWhenTheHintAsksForNothing) {
  const std::string solution = PuzzleNamed("wikipedia_example").result;
  Grid complete = Validated(Wikipedia());
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (complete[cell].enabled) Type(complete, cell, std::string(1, solution[cell]));
  }
  Grid empty;
  for (Grid* grid : {&complete, &empty}) {
    const std::string before = Texts(*grid);
    EXPECT_FALSE(ApplyHint(*grid, FindHint(HintGridOf(*grid))));
    EXPECT_EQ(Texts(*grid), before);
  }
}

// The wikipedia example validated, then every free cell typed from its
// solution, with one change made by the case.
struct SolvedCase {
  const char* name;
  void (*change)(Grid& grid, const std::string& solution);
  bool solved;
};

class IsSolvedGridTest : public ::testing::TestWithParam<SolvedCase> {};

TEST_P(IsSolvedGridTest, OnlyAFullGridOfRightEntriesIsSolved) {
  const Puzzle& puzzle = PuzzleNamed("wikipedia_example");
  Grid grid = GridFromPuzzle(puzzle.givens);
  RecordingWindow window;
  RunValidateCommand(grid, window);
  for (int index = 0; index < kCellCount; ++index) {
    if (grid[index].enabled) Type(grid, index, std::string(1, puzzle.result[index]));
  }
  GetParam().change(grid, puzzle.result);
  EXPECT_EQ(IsSolvedGrid(grid), GetParam().solved);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IsSolvedGridTest,
    ::testing::Values(
        SolvedCase{"EveryCellRight", [](Grid&, const std::string&) {}, true},
        SolvedCase{"OneCellEmpty", [](Grid& grid, const std::string&) { Type(grid, 2, ""); }, false},
        SolvedCase{"OneCellTemporary",
                   [](Grid& grid, const std::string& solution) { MakeTemporary(grid, 2, solution.substr(2, 1)); },
                   false},
        // Two free cells of one row swapped: full, but each repeats in its column.
        SolvedCase{"TwoEntriesSwapped",
                   [](Grid& grid, const std::string& solution) {
                     Type(grid, 2, solution.substr(3, 1));
                     Type(grid, 3, solution.substr(2, 1));
                   },
                   false},
        SolvedCase{"AnOddEntry", [](Grid& grid, const std::string&) { Type(grid, 2, "12"); }, false},
        // Nothing validated: a full grid typed in is a puzzle, not a solution.
        SolvedCase{"NothingLocked",
                   [](Grid& grid, const std::string& solution) { grid = GridFromPuzzle(solution); }, false}),
    [](const ::testing::TestParamInfo<SolvedCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quilvane
