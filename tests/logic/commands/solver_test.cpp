// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Tests of COMPUTER SOLUTION: its checks, step counts, end grids and stops.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "commands/solver.h"
#include "commands/validation.h"
#include "grid_setup.h"
#include "puzzles.h"
#include "recording_window.h"

namespace quilvane {
namespace {

// A full grid is a sudoku solution when every row, column and box holds 1..9.
bool IsSudokuSolution(const std::string& grid) {
  // The size check comes first, so the loops below never index past the end of a short string.
  if (grid.size() != 81) return false;
  for (int unit = 0; unit < 9; ++unit) {
    std::set<char> row, column, box;
    for (int k = 0; k < 9; ++k) {
      row.insert(grid[IndexOf(unit, k)]);
      column.insert(grid[IndexOf(k, unit)]);
      // Box u starts at row u / 3 * 3 and column u % 3 * 3, and k walks its 3x3 cells. For u = 5
      // that is rows 3..5 and columns 6..8.
      box.insert(grid[IndexOf(unit / 3 * 3 + k / 3, unit % 3 * 3 + k % 3)]);
    }
    const std::set<char> digits{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    // Each set must equal the digit set exactly, so a unit passes only with nine distinct digits
    // 1..9.
    if (row != digits || column != digits || box != digits) return false;
  }
  return true;
}

bool KeepsGivens(const std::string& givens, const std::string& grid) {
  for (int index = 0; index < kCellCount; ++index) {
    // A '.' in the givens string marks a free cell, which may hold anything.
    if (givens[index] != '.' && givens[index] != grid[index]) return false;
  }
  return true;
}

class KnownPuzzle : public testing::TestWithParam<Puzzle> {};

TEST_P(KnownPuzzle, FirstSolutionAndStepCountAreExact) {
  const Puzzle& puzzle = GetParam();
  Grid grid = GridFromPuzzle(puzzle.givens);
  RecordingWindow window;
  const SearchEnd end = SolveGrid(grid, window);
  // The table's step count must equal the number of ProcessEvents calls, one per search step.
  EXPECT_EQ(window.eventCalls, puzzle.steps);
  EXPECT_TRUE(window.messages.empty());
  // A result of "NONE" marks a puzzle with no solution. Its grid is not checked further.
  if (puzzle.result == "NONE") {
    EXPECT_EQ(end, SearchEnd::NoSolution);
    return;
  }
  EXPECT_EQ(end, SearchEnd::Solved);
  EXPECT_EQ(Texts(grid), puzzle.result);
  EXPECT_TRUE(IsSudokuSolution(Texts(grid)));
  EXPECT_TRUE(KeepsGivens(puzzle.givens, Texts(grid)));
  for (int index = 0; index < kCellCount; ++index) {
    // At the end the working list mirrors every cell's text.
    EXPECT_EQ(grid.lstBin.Text(index), grid[index].text) << index;
  }
}

std::vector<Puzzle> UnitTestPuzzles() {
  std::vector<Puzzle> chosen;
  for (const Puzzle& puzzle : LoadPuzzles()) {
    // Only puzzles under 100,000,000 steps run here, which keeps the unit tests short.
    if (puzzle.steps < 100'000'000) chosen.push_back(puzzle);  // the rest is for benchmarks
  }
  return chosen;
}

INSTANTIATE_TEST_SUITE_P(Table, KnownPuzzle, testing::ValuesIn(UnitTestPuzzles()),
                         [](const auto& info) { return info.param.name; });

TEST(SolveGrid, EmptyGridGetsTheFirstGridInSearchOrder) {
  Grid grid;
  RecordingWindow window;
  // With no givens, trying 1 upward in index order gives these rows. Every cell stays free, so
  // each is enabled, bold and full size.
  EXPECT_EQ(SolveGrid(grid, window), SearchEnd::Solved);
  const char* rows[9] = {"123456789", "456789123", "789123456", "214365897", "365897214",
                         "897214365", "531642978", "642978531", "978531642"};
  for (int row = 0; row < 9; ++row) {
    EXPECT_EQ(Texts(grid).substr(9 * row, 9), rows[row]) << "row " << row;
  }
  for (int index = 0; index < kCellCount; ++index) {
    EXPECT_TRUE(grid[index].enabled);
    EXPECT_TRUE(grid[index].bold);
    EXPECT_EQ(grid[index].points, kFullSizePoints);
  }
}

// Each of the 81 cells is a given that is walked over with one turn, so there are exactly 81 event
// calls. No text changes.
TEST(SolveGrid, AllGivensAreWalkedOverUnchanged) {
  const Puzzle puzzle = PuzzleNamed("wikipedia_example");
  Grid grid = GridFromPuzzle(puzzle.result);
  RecordingWindow window;
  EXPECT_EQ(SolveGrid(grid, window), SearchEnd::Solved);
  EXPECT_EQ(window.eventCalls, 81);
  EXPECT_EQ(Texts(grid), puzzle.result);
}

TEST(SolveGrid, DeadEndInCellEightBacksOutSilently) {
  Grid grid;
  // Row 0 gets 1..8 in columns 0..7. The only digit left for cell 8 (r1c9) is 9, and the 9 at r6c9
  // blocks it in the same column.
  for (int column = 0; column < 8; ++column) Type(grid, column, std::to_string(column + 1));
  Type(grid, IndexOf(5, 8), "9");
  MakeTemporary(grid, 50, "7");  // a temporary number the search never reaches
  RecordingWindow window;
  std::vector<std::string> triesInCellEight;
  window.onEvents = [&] {
    triesInCellEight.push_back(grid[8].text);
    return true;
  };
  RunSolveCommand(grid, window);
  // After the search backs out, cell 8 and its working-list slot read "0". Cell 9 is never
  // written, and the temporary 7 survives.
  EXPECT_EQ(grid[8].text, "0");
  EXPECT_EQ(grid.lstBin.Text(8), "0");
  EXPECT_EQ(grid[9].text, "");
  EXPECT_EQ(grid[50].text, "7");
  // Finding no solution shows no message, yet the command still withdraws COMPUTER SOLUTION.
  EXPECT_TRUE(window.messages.empty());
  EXPECT_FALSE(window.cdSolveEnabled);
  // 8 givens forward, tries 1..10 in cell 8, 8 givens back.
  EXPECT_EQ(window.eventCalls, 26);
  // Each turn comes before its step. The first turn in cell 8 still sees it empty, and the next
  // nine see the tries 1 to 9.
  const std::vector<std::string> seen(triesInCellEight.begin() + 9, triesInCellEight.begin() + 18);
  EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9"}));
}

// Text typed into cell 31, next to a 5 in cell 30 of the same row, and the title its "Check Input"
// box must carry.
struct Rejection {
  const char* name;
  const char* text;
  const char* title;
};

void PrintTo(const Rejection& rejection, std::ostream* out) { *out << rejection.name; }

class SolveRejects : public testing::TestWithParam<Rejection> {};

// VALIDATE THE GRID runs first, then COMPUTER SOLUTION. The rejection moves focus to RESET once,
// takes no search step and writes nothing to cell 0.
TEST_P(SolveRejects, ShowsCheckInputAndSearchesNothing) {
  Grid grid;
  Type(grid, 30, "5");
  Type(grid, 31, GetParam().text);
  RecordingWindow window;
  RunValidateCommand(grid, window);
  RunSolveCommand(grid, window);
  EXPECT_EQ(window.messages.back(),
            (RecordedMessage{"Check Input", MessageIcon::Critical, GetParam().title}));
  EXPECT_EQ(window.resetFocusMoves, 1);
  EXPECT_EQ(window.eventCalls, 0);
  EXPECT_EQ(grid[0].text, "");
  EXPECT_FALSE(window.cdSolveEnabled);
}

// "10", "-1" and the 20-digit number fail the range check with ERROR. "5" and "5.0" both count as
// a repeat of the 5, with INPUT ERROR.
INSTANTIATE_TEST_SUITE_P(
    Cases, SolveRejects,
    testing::Values(Rejection{"Ten", "10", "ERROR"}, Rejection{"MinusOne", "-1", "ERROR"},
                    Rejection{"Huge", "99999999999999999999", "ERROR"},
                    Rejection{"RepeatInRow", "5", "INPUT ERROR"},
                    Rejection{"RepeatAsDecimal", "5.0", "INPUT ERROR"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolveGrid, RangeComesBeforeRepeatAndTheFirstCellDecides) {
  Grid grid;
  Type(grid, 0, "3");
  // In index order, cell 1 fails on its repeat before cell 2 is reached, so only INPUT ERROR is
  // shown.
  Type(grid, 1, "3");   // first failing cell in index order: a repeat
  Type(grid, 2, "12");  // later: out of range
  RecordingWindow window;
  SolveGrid(grid, window);
  ASSERT_EQ(window.messages.size(), 1u);
  EXPECT_EQ(window.messages[0].title, "INPUT ERROR");

  Grid sameCell;
  // Here cell 0 is already out of range, and that failure is the one reported: ERROR.
  Type(sameCell, 0, "10");
  Type(sameCell, 1, "10");  // a repeat too, but its range fails first
  RecordingWindow sameCellWindow;
  SolveGrid(sameCell, sameCellWindow);
  EXPECT_EQ(sameCellWindow.messages.back().title, "ERROR");
}

TEST(SolveGrid, RepeatTypedIntoAFreeCellAfterValidationIsLockedAndRejected) {
  Grid grid = GridFromPuzzle(PuzzleNamed("euler96_grid01").givens);
  RecordingWindow window;
  RunValidateCommand(grid, window);
  ASSERT_TRUE(window.cdSolveEnabled);
  // Cell 1 was free after validation. The solve command locks it like any entry and then rejects
  // the repeat before taking a step.
  Type(grid, 1, "3");  // cell 2 holds the given 3 in the same box
  RunSolveCommand(grid, window);
  EXPECT_FALSE(grid[1].enabled);
  EXPECT_EQ(window.messages,
            (std::vector<RecordedMessage>{{"Check Input", MessageIcon::Critical, "INPUT ERROR"}}));
  EXPECT_EQ(window.resetFocusMoves, 1);
  EXPECT_EQ(window.eventCalls, 0);
}

TEST(SolveGrid, AnEntryReadingZeroIsPassedOverAsAGiven) {
  // Only readings outside 0..9 and repeats of 1..9 are refused; "x" reads 0.
  Grid grid;
  // "x" reads 0, so it passes both checks and is locked as a given. The search then fills cells
  // 1..8 of row 0 with 1..8.
  Type(grid, 0, "x");
  RecordingWindow window;
  EXPECT_EQ(SolveGrid(grid, window), SearchEnd::Solved);
  EXPECT_TRUE(window.messages.empty());
  EXPECT_EQ(grid[0].text, "x");
  EXPECT_FALSE(grid[0].enabled);
  EXPECT_EQ(Texts(grid).substr(0, 9), "x12345678");
}

TEST(SolveGrid, TemporaryNumberIsOverwrittenAtFullSizeInBold) {
  Grid grid;
  // A temporary number counts as a free cell. The search overwrites it with 1 and resets its size
  // and weight, but not its centring.
  MakeTemporary(grid, 0, "9");
  RecordingWindow window;
  SolveGrid(grid, window);
  EXPECT_EQ(grid[0].text, "1");
  EXPECT_EQ(grid[0].points, kFullSizePoints);
  EXPECT_TRUE(grid[0].bold);
  EXPECT_TRUE(grid[0].enabled);
  EXPECT_FALSE(grid[0].centred);  // the look of a temporary number stays
}

TEST(SolveGrid, EveryStepGivesTheWindowOneTurnFirst) {
  // Each turn sees the grid as the previous step left it: one change at most.
  Grid grid = GridFromPuzzle(PuzzleNamed("euler96_grid01").givens);
  RecordingWindow window;
  std::string before = Texts(grid);
  int turnsWithMoreThanOneChange = 0;
  // Each turn counts the cells that differ from the previous turn's snapshot. More than one would
  // mean a step made several writes between turns.
  window.onEvents = [&] {
    const std::string now = Texts(grid);
    int changed = 0;
    for (int index = 0; index < kCellCount; ++index) changed += now[index] != before[index];
    turnsWithMoreThanOneChange += changed > 1;
    before = now;
    return true;
  };
  EXPECT_EQ(SolveGrid(grid, window), SearchEnd::Solved);
  EXPECT_EQ(turnsWithMoreThanOneChange, 0);
  EXPECT_EQ(window.eventCalls, PuzzleNamed("euler96_grid01").steps);
}

TEST(SolveGrid, StoppedSearchWritesNothingMoreAndLeavesTheButton) {
  Grid grid = GridFromPuzzle(PuzzleNamed("ai_escargot").givens);
  RecordingWindow window;
  window.cdSolveEnabled = true;
  std::string atStop;
  std::vector<std::string> workingAtStop;
  // Returning false from the 5000th call stops the search. The snapshots taken then must equal the
  // final grid and working list.
  window.onEvents = [&] {
    if (window.eventCalls < 5000) return true;
    atStop = Texts(grid);
    for (int k = 0; k < kCellCount; ++k) workingAtStop.push_back(grid.lstBin.Text(k));
    return false;
  };
  EXPECT_EQ(RunSolveCommand(grid, window), SearchEnd::Stopped);
  EXPECT_EQ(window.eventCalls, 5000);
  EXPECT_EQ(Texts(grid), atStop);
  for (int k = 0; k < kCellCount; ++k) EXPECT_EQ(grid.lstBin.Text(k), workingAtStop[k]);
  // A stopped search leaves COMPUTER SOLUTION as it found it.
  EXPECT_TRUE(window.cdSolveEnabled);
}

// ai_escargot stopped at its 5000th step, with temporary numbers in a free
// cell the search reaches (1) and in one it never reaches (80).
class StoppedSearch : public testing::Test {
 protected:
  void SetUp() override {
    // Cell 1 is free and reached by the search; cell 80 is never reached.
    MakeTemporary(grid, 1, "7");
    MakeTemporary(grid, 80, "5");
    // The hook answers false on the 5000th call, which stops the search there.
    window.onEvents = [&] { return window.eventCalls < 5000; };
    ASSERT_EQ(SolveGrid(grid, window), SearchEnd::Stopped);
  }
  // givens is declared before grid, so it is initialised before GridFromPuzzle reads it. Swapping
  // the two members would read an empty string.
  const std::string givens = PuzzleNamed("ai_escargot").givens;
  Grid grid = GridFromPuzzle(givens);
  RecordingWindow window;
};

// Every cell the search wrote is given back as it was before its first try,
// the temporary number in cell 1 with its small look; the rest is untouched.
TEST_F(StoppedSearch, TakingBackTriesGivesBackEveryCellItWroteAsItWas) {
  // The texts at the stop are kept so the test can show afterwards that cell 1 really was written.
  const std::string during = Texts(grid);
  TakeBackTries(grid);
  Grid before = GridFromPuzzle(givens);
  MakeTemporary(before, 1, "7");
  MakeTemporary(before, 80, "5");
  for (int index = 0; index < kCellCount; ++index) {
    // Free cells come back enabled and givens stay locked. Each cell's text, size, weight and
    // centring must match the grid before the search.
    const Cell expected{before[index].text, givens[index] == '.', before[index].points, before[index].bold,
                        before[index].centred};
    EXPECT_EQ(grid[index], expected) << index;
    // The working-list slot of every free cell is reset to "0".
    if (givens[index] == '.') EXPECT_EQ(grid.lstBin.Text(index), "0") << index;
  }
  // At the stop, the first two cells differ from "17", so the search did write to cell 1.
  EXPECT_NE(during.substr(0, 2), "17");  // the search did reach cell 1
}

TEST_F(StoppedSearch, ProgressCountsFreeCellsAndTheTriesInThem) {
  const SearchProgress progress = ProgressOf(grid);
  const std::string texts = Texts(grid);
  int free = 0, filled = 0;
  for (int index = 0; index < kCellCount; ++index) {
    if (givens[index] != '.') continue;
    ++free;
    // Cell 80 is left out: its temporary 5 is a digit the search never wrote.
    filled += texts[index] >= '1' && texts[index] <= '9' && index != 80;
  }
  EXPECT_EQ(progress.free, free);
  EXPECT_EQ(progress.filled, filled);
  // After 5000 steps, more than ten free cells hold tries.
  EXPECT_GT(progress.filled, 10);
}

TEST(SolveGrid, AFinishedSearchLeavesNoTriesToTakeBack) {
  Grid grid = GridFromPuzzle(PuzzleNamed("euler96_grid01").givens);
  RecordingWindow window;
  ASSERT_EQ(SolveGrid(grid, window), SearchEnd::Solved);
  // A solved grid keeps its answer when tries are taken back, and every free cell counts as
  // filled.
  TakeBackTries(grid);
  EXPECT_EQ(Texts(grid), PuzzleNamed("euler96_grid01").result);
  EXPECT_EQ(ProgressOf(grid).filled, ProgressOf(grid).free);
}

TEST(SolveGrid, CommandWithdrawsTheButtonWhateverTheOutcome) {
  // "" and "1" solve, while "11" puts two 1s in row 0 and is rejected. COMPUTER SOLUTION is
  // withdrawn in each case.
  for (const char* givens : {"", "1", "11"}) {
    Grid grid = GridFromPuzzle(givens);
    RecordingWindow window;
    window.cdSolveEnabled = true;
    RunSolveCommand(grid, window);
    EXPECT_FALSE(window.cdSolveEnabled) << givens;
  }
}

}  // namespace
}  // namespace quilvane
