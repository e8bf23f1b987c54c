/*
 * Tests the test command on a MemoryWindow. Each case builds a grid of cell texts, runs
 * RunTestCommand, and compares three things: the returned verdict, the recorded message boxes and
 * the entries gathered into the window's test list. The grids start from the puzzle table and are
 * then edited cell by cell. The cases pin down four rules: only full-size, non-empty cells are
 * gathered; a grid fails only on a repeat among peers, not on the range 1..9; an incomplete grid
 * adds a second message; and the command leaves the cells and the working list untouched.
 */
#include <gtest/gtest.h>

#include "memory_window.h"
#include "puzzles.h"
#include "solution_test.h"
#include "solver.h"

namespace quilvane {
namespace {

const RecordedMessage kBravo{"Bravo! The solution is correct.", MessageIcon::Exclamation, "Quilvane"};
const RecordedMessage kNotCorrect{"The solution is not correct!", MessageIcon::Critical, "Quilvane"};
// The incomplete message never comes alone: the incomplete-grid case expects kNotCorrect right
// after it.
const RecordedMessage kIncomplete{"Grid not complete !", MessageIcon::Information, "Quilvane"};

// The stored first solution of this puzzle, an 81-character string of digits in cell order.
std::string Solution() { return PuzzleNamed("wikipedia_example").result; }

TEST(TestCommand, CorrectTypedSolutionGetsBravoOnly) {
  MemoryWindow window = MemoryWindow::FromPuzzle(Solution());
  EXPECT_TRUE(RunTestCommand(window));
  EXPECT_EQ(window.messages, std::vector{kBravo});
  // Every one of the 81 cells is filled at full size, so each is copied into the test list.
  EXPECT_EQ(window.test.Count(), 81);
}

TEST(TestCommand, GridFilledByTheSolverPasses) {
  MemoryWindow window = MemoryWindow::FromPuzzle(PuzzleNamed("euler96_grid01").givens);
  ASSERT_EQ(SolveGrid(window), SearchEnd::Solved);
  EXPECT_TRUE(RunTestCommand(window));
  EXPECT_EQ(window.messages, std::vector{kBravo});
}

TEST(TestCommand, IncompleteGridGivesTwoMessages) {
  MemoryWindow empty = MemoryWindow::FromPuzzle(Solution());
  empty.cells[40].text.clear();
  MemoryWindow temporary = MemoryWindow::FromPuzzle(Solution());
  // A small font marks a temporary number, so this cell counts as empty although its text is kept,
  // just like the cleared one.
  temporary.cells[40].fontSize = kSmallPoints;
  for (MemoryWindow* window : {&empty, &temporary}) {
    EXPECT_FALSE(RunTestCommand(*window));
    EXPECT_EQ(window->messages, (std::vector{kIncomplete, kNotCorrect}));
    // Only cell 40 is left out, so 81 - 1 = 80 entries.
    EXPECT_EQ(window->test.Count(), 80);
  }
}

TEST(TestCommand, OneRepeatInABoxFails) {
  MemoryWindow window = MemoryWindow::FromPuzzle(Solution());
  window.cells[10].text = window.cells[0].text;  // cells 0 and 10 share only their box
  EXPECT_FALSE(RunTestCommand(window));
  EXPECT_EQ(window.messages, std::vector{kNotCorrect});
}

TEST(TestCommand, OnlyRepeatsCountNotTheRange) {
  // Add 10 to every digit: no repeats anywhere, readings 11..19.
  std::string grid = Solution();
  MemoryWindow window;
  for (int index = 0; index < kCellCount; ++index) {
    // Prefixing "1" turns a solution digit 5 into "15", so the readings within each unit stay
    // distinct.
    window.Type(index, "1" + std::string(1, grid[index]));
  }
  EXPECT_TRUE(RunTestCommand(window));
  EXPECT_EQ(window.messages, std::vector{kBravo});
}

TEST(TestCommand, TwoZerosFailOnlyWhenTheyArePeers) {
  // Cells 0 and 40 share no row, column or box; cells 0 and 1 do.
  for (auto [other, passes] : {std::pair{40, true}, std::pair{1, false}}) {
    MemoryWindow window;
    // Readings 100..180 are all distinct, so only the two zeros can repeat.
    for (int index = 0; index < kCellCount; ++index) window.Type(index, std::to_string(100 + index));
    window.Type(0, "0");
    window.Type(other, "0");
    EXPECT_EQ(RunTestCommand(window), passes) << other;
  }
}

TEST(TestCommand, LockedAndFreeCellsCountAlikeAndNothingChanges) {
  MemoryWindow window = MemoryWindow::FromPuzzle(Solution());
  // Locks cells 0, 2, ..., 80, which is 41 cells, without changing the verdict.
  for (int index = 0; index < kCellCount; index += 2) window.cells[index].enabled = false;
  window.working.Append("kept");
  const std::string before = window.Texts();
  EXPECT_TRUE(RunTestCommand(window));
  EXPECT_EQ(window.Texts(), before);
  EXPECT_EQ(window.working.Count(), 1);
  EXPECT_EQ(window.working.Text(0), "kept");
}

TEST(TestCommand, TestListTakesEntriesInCellOrderAndSkipsTheRest) {
  MemoryWindow window;
  window.Type(3, "4");
  window.Type(70, "x");
  // Cell 5 has text but a small font, so it is a temporary number and is left out of the list.
  window.cells[5] = {"6", true, kSmallPoints, false};
  RunTestCommand(window);
  ASSERT_EQ(window.test.Count(), 2);
  EXPECT_EQ(window.test.Text(0), "4");
  // "x" is kept as typed: the list takes texts, not the numbers they read.
  EXPECT_EQ(window.test.Text(1), "x");
}

}  // namespace
}  // namespace quilvane
