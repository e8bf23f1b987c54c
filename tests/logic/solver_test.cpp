/*
 * Runs the backtracking solver SolveGrid and its RunSolveCommand wrapper against a MemoryWindow
 * and checks exact outcomes, not just valid grids. Table puzzles under 100,000,000 steps must
 * reach the stored first solution in exactly the stored number of onEvents turns. Any change to
 * the order in which cells or digits are tried therefore shows up here. Other cases pin down
 * several behaviours: how input is refused before any search (range before repeat, first cell in
 * index order), how givens, temporary numbers and entries reading zero are handled, and what a
 * dead-ended or stopped search leaves in the cells, the working list and the solve button.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "memory_window.h"
#include "puzzles.h"
#include "solver.h"
#include "validation.h"

namespace quilvane {
namespace {

// A full grid is a sudoku solution when every row, column and box holds 1..9.
bool IsSudokuSolution(const std::string& grid) {
  // Other lengths fail first, so the indexing below stays inside the string.
  if (grid.size() != 81) return false;
  for (int unit = 0; unit < 9; ++unit) {
    std::set<char> row, column, box;
    for (int k = 0; k < 9; ++k) {
      row.insert(grid[IndexOf(unit, k)]);
      column.insert(grid[IndexOf(k, unit)]);
      // For unit u the box starts at row u/3*3 and column u%3*3, and k walks it row by row. For
      // example, unit 5 covers rows 3..5 and columns 6..8.
      box.insert(grid[IndexOf(unit / 3 * 3 + k / 3, unit % 3 * 3 + k % 3)]);
    }
    const std::set<char> digits{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    // Nine inserts can only equal the nine digits if none repeats; a '.', a '0' or a repeat makes
    // the set differ.
    if (row != digits || column != digits || box != digits) return false;
  }
  return true;
}

bool KeepsGivens(const std::string& givens, const std::string& grid) {
  for (int index = 0; index < kCellCount; ++index) {
    // A '.' marks an empty cell in the givens; every other character must appear unchanged in the
    // grid.
    if (givens[index] != '.' && givens[index] != grid[index]) return false;
  }
  return true;
}

class KnownPuzzle : public testing::TestWithParam<Puzzle> {};

TEST_P(KnownPuzzle, FirstSolutionAndStepCountAreExact) {
  const Puzzle& puzzle = GetParam();
  MemoryWindow window = MemoryWindow::FromPuzzle(puzzle.givens);
  window.cdSolveEnabled = true;
  const SearchEnd end = SolveGrid(window);
  // eventCalls counts the turns the solver gives the window, so matching the table's step count
  // fixes the whole search path.
  EXPECT_EQ(window.eventCalls, puzzle.steps);
  EXPECT_TRUE(window.messages.empty());
  // The table writes NONE as the result of a puzzle with no solution.
  if (puzzle.result == "NONE") {
    EXPECT_EQ(end, SearchEnd::NoSolution);
    return;
  }
  EXPECT_EQ(end, SearchEnd::Solved);
  EXPECT_EQ(window.Texts(), puzzle.result);
  EXPECT_TRUE(IsSudokuSolution(window.Texts()));
  EXPECT_TRUE(KeepsGivens(puzzle.givens, window.Texts()));
  for (int index = 0; index < kCellCount; ++index) {
    // After solving, the working list must mirror the cell texts entry for entry.
    EXPECT_EQ(window.working.Text(index), window.cells[index].text) << index;
  }
}

std::vector<Puzzle> UnitTestPuzzles() {
  std::vector<Puzzle> chosen;
  for (const Puzzle& puzzle : LoadPuzzles()) {
    if (puzzle.steps < 100'000'000) chosen.push_back(puzzle);  // the rest is for benchmarks
  }
  return chosen;
}

INSTANTIATE_TEST_SUITE_P(Table, KnownPuzzle, testing::ValuesIn(UnitTestPuzzles()),
                         [](const auto& info) { return info.param.name; });

TEST(SolveGrid, EmptyGridGetsTheFirstGridInSearchOrder) {
  MemoryWindow window;
  EXPECT_EQ(SolveGrid(window), SearchEnd::Solved);
  // Digits are tried upward in index order, so the first grid reached from an empty grid is fixed.
  // Its first three rows are 1..9 shifted by three.
  const char* rows[9] = {"123456789", "456789123", "789123456", "214365897", "365897214",
                         "897214365", "531642978", "642978531", "978531642"};
  for (int row = 0; row < 9; ++row) {
    EXPECT_EQ(window.Texts().substr(9 * row, 9), rows[row]) << "row " << row;
  }
  for (const auto& cell : window.cells) {
    EXPECT_TRUE(cell.enabled);
    EXPECT_TRUE(cell.bold);
    EXPECT_EQ(cell.fontSize, kFullSizePoints);
  }
}

TEST(SolveGrid, AllGivensAreWalkedOverUnchanged) {
  const Puzzle puzzle = PuzzleNamed("wikipedia_example");
  MemoryWindow window = MemoryWindow::FromPuzzle(puzzle.result);
  EXPECT_EQ(SolveGrid(window), SearchEnd::Solved);
  // A full grid costs one turn per cell, 81 in all, with nothing written.
  EXPECT_EQ(window.eventCalls, 81);
  EXPECT_EQ(window.Texts(), puzzle.result);
}

TEST(SolveGrid, DeadEndInCellEightBacksOutSilently) {
  MemoryWindow window;
  for (int column = 0; column < 8; ++column) window.Type(column, std::to_string(column + 1));
  // With 1..8 in row 0 and a 9 below in column 8, no digit is left for cell 8.
  window.Type(IndexOf(5, 8), "9");
  window.cells[50].text = "7";  // a temporary number the search never reaches
  window.cells[50].fontSize = kSmallPoints;
  std::vector<std::string> triesInCellEight;
  window.onEvents = [&] {
    triesInCellEight.push_back(window.cells[8].text);
    return true;
  };
  RunSolveCommand(window);
  // After failing every digit, cell 8 reads 0 in both the cell and the working list, and cell 9 is
  // never reached.
  EXPECT_EQ(window.cells[8].text, "0");
  EXPECT_EQ(window.working.Text(8), "0");
  EXPECT_EQ(window.cells[9].text, "");
  EXPECT_EQ(window.cells[50].text, "7");
  EXPECT_TRUE(window.messages.empty());
  EXPECT_FALSE(window.cdSolveEnabled);
  // 8 givens forward, tries 1..10 in cell 8, 8 givens back.
  EXPECT_EQ(window.eventCalls, 26);
  // The first 8 turns walk the givens, so turn 8 still sees cell 8 as it was, and turns 9..17 see
  // the tries 1..9.
  const std::vector<std::string> seen(triesInCellEight.begin() + 9, triesInCellEight.begin() + 18);
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

struct Rejection {
  const char* name;
  const char* text;
  const char* title;
};

// Failure output names the case instead of dumping the struct.
void PrintTo(const Rejection& rejection, std::ostream* out) { *out << rejection.name; }

class SolveRejects : public testing::TestWithParam<Rejection> {};

TEST_P(SolveRejects, ShowsCheckInputAndSearchesNothing) {
  MemoryWindow window;
  window.Type(30, "5");
  // Cell 31 shares row 3 with cell 30's 5, so "5" and "5.0" repeat it, while the other texts fall
  // out of range.
  window.Type(31, GetParam().text);
  RunValidateCommand(window);
  RunSolveCommand(window);
  EXPECT_EQ(window.messages.back(),
            (RecordedMessage{"Check Input", MessageIcon::Critical, GetParam().title}));
  // A refusal moves the focus once and gives the search no turn at all.
  EXPECT_EQ(window.resetFocusMoves, 1);
  EXPECT_EQ(window.eventCalls, 0);
  EXPECT_EQ(window.cells[0].text, "");
  EXPECT_FALSE(window.cdSolveEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SolveRejects,
    testing::Values(Rejection{"Ten", "10", "ERROR"}, Rejection{"MinusOne", "-1", "ERROR"},
                    Rejection{"Huge", "99999999999999999999", "ERROR"},
                    Rejection{"RepeatInRow", "5", "INPUT ERROR"},
                    Rejection{"RepeatAsDecimal", "5.0", "INPUT ERROR"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolveGrid, RangeComesBeforeRepeatAndTheFirstCellDecides) {
  MemoryWindow window;
  window.Type(0, "3");
  window.Type(1, "3");   // first failing cell in index order: a repeat
  window.Type(2, "12");  // later: out of range
  SolveGrid(window);
  ASSERT_EQ(window.messages.size(), 1u);
  // Cell 1's repeat is met before cell 2's range problem, so the title is INPUT ERROR.
  EXPECT_EQ(window.messages[0].title, "INPUT ERROR");

  MemoryWindow sameCell;
  sameCell.Type(0, "10");
  sameCell.Type(1, "10");  // a repeat too, but its range fails first
  SolveGrid(sameCell);
  // Cell 0 fails its range check before cell 1 can be taken as its repeat, so ERROR wins.
  EXPECT_EQ(sameCell.messages.back().title, "ERROR");
}

TEST(SolveGrid, RepeatTypedIntoAFreeCellAfterValidationIsLockedAndRejected) {
  MemoryWindow window = MemoryWindow::FromPuzzle(PuzzleNamed("euler96_grid01").givens);
  RunValidateCommand(window);
  ASSERT_TRUE(window.cdSolveEnabled);
  window.Type(1, "3");  // cell 2 holds the given 3 in the same box
  RunSolveCommand(window);
  // Cell 1 was typed after validation and so was still free, yet the solve command leaves it
  // locked.
  EXPECT_FALSE(window.cells[1].enabled);
  EXPECT_EQ(window.messages,
            (std::vector<RecordedMessage>{{"Check Input", MessageIcon::Critical, "INPUT ERROR"}}));
  EXPECT_EQ(window.resetFocusMoves, 1);
  EXPECT_EQ(window.eventCalls, 0);
}

TEST(SolveGrid, AnEntryReadingZeroIsPassedOverAsAGiven) {
  // Only readings outside 0..9 and repeats of 1..9 are refused; "x" reads 0.
  MemoryWindow window;
  window.Type(0, "x");
  EXPECT_EQ(SolveGrid(window), SearchEnd::Solved);
  EXPECT_TRUE(window.messages.empty());
  // "x" reads 0, so it is kept, locked and stepped over like a given.
  EXPECT_EQ(window.cells[0].text, "x");
  EXPECT_FALSE(window.cells[0].enabled);
  // A reading of 0 repeats nothing, so the rest of row 0 takes 1..8 as if cell 0 were empty.
  EXPECT_EQ(window.Texts().substr(0, 9), "x12345678");
}

TEST(SolveGrid, TemporaryNumberIsOverwrittenAtFullSizeInBold) {
  MemoryWindow window;
  // The small font marks a temporary number, which the solver overwrites like an empty cell.
  window.cells[0] = {"9", true, kSmallPoints, false};
  SolveGrid(window);
  EXPECT_EQ(window.cells[0].text, "1");
  EXPECT_EQ(window.cells[0].fontSize, kFullSizePoints);
  EXPECT_TRUE(window.cells[0].bold);
  EXPECT_TRUE(window.cells[0].enabled);
}

TEST(SolveGrid, EveryStepGivesTheWindowOneTurnFirst) {
  // Each turn sees the grid as the previous step left it: one change at most.
  MemoryWindow window = MemoryWindow::FromPuzzle(PuzzleNamed("euler96_grid01").givens);
  std::string before = window.Texts();
  int turnsWithMoreThanOneChange = 0;
  window.onEvents = [&] {
    const std::string now = window.Texts();
    int changed = 0;
    // Counts the cells whose text differs from the previous turn.
    for (int index = 0; index < kCellCount; ++index) changed += now[index] != before[index];
    turnsWithMoreThanOneChange += changed > 1;
    before = now;
    return true;
  };
  EXPECT_EQ(SolveGrid(window), SearchEnd::Solved);
  EXPECT_EQ(turnsWithMoreThanOneChange, 0);
  EXPECT_EQ(window.eventCalls, PuzzleNamed("euler96_grid01").steps);
}

TEST(SolveGrid, StoppedSearchWritesNothingMoreAndLeavesTheButton) {
  MemoryWindow window = MemoryWindow::FromPuzzle(PuzzleNamed("ai_escargot").givens);
  window.cdSolveEnabled = true;
  std::string atStop;
  std::vector<std::string> workingAtStop;
  window.onEvents = [&] {
    // Returning false on the 5000th turn stops the search there.
    if (window.eventCalls < 5000) return true;
    atStop = window.Texts();
    for (int k = 0; k < kCellCount; ++k) workingAtStop.push_back(window.working.Text(k));
    return false;
  };
  RunSolveCommand(window);
  EXPECT_EQ(window.eventCalls, 5000);
  EXPECT_EQ(window.Texts(), atStop);
  for (int k = 0; k < kCellCount; ++k) EXPECT_EQ(window.working.Text(k), workingAtStop[k]);
  // A stopped search leaves the button as it was, unlike a finished run.
  EXPECT_TRUE(window.cdSolveEnabled);
}

TEST(SolveGrid, CommandWithdrawsTheButtonWhateverTheOutcome) {
  // An empty grid, one given and a repeated pair cover a solved run and a refused one.
  for (const char* givens : {"", "1", "11"}) {
    MemoryWindow window = MemoryWindow::FromPuzzle(givens);
    window.cdSolveEnabled = true;
    RunSolveCommand(window);
    EXPECT_FALSE(window.cdSolveEnabled) << givens;
  }
}

}  // namespace
}  // namespace quilvane
