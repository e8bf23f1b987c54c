// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Tests of the grid's exchange with puzzle text, counts and hints.

#include <gtest/gtest.h>

#include "commands/validation.h"
#include "digit_grid_text.h"
#include "grid_exchange.h"
#include "grid_setup.h"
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
