// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Tests of TEST YOUR SOLUTION's verdicts and messages.

#include <gtest/gtest.h>

#include <functional>

#include "commands/solution_check.h"
#include "commands/solver.h"
#include "grid_setup.h"
#include "puzzles.h"
#include "recording_window.h"

namespace quilvane {
namespace {

// The messages are compared with their icon and the application title that the two-argument
// ShowMessage adds.
const RecordedMessage kBravo{"Bravo! The solution is correct.", MessageIcon::Exclamation, "Quilvane"};
const RecordedMessage kNotCorrect{"The solution is not correct!", MessageIcon::Critical, "Quilvane"};
const RecordedMessage kIncomplete{"Grid not complete !", MessageIcon::Information, "Quilvane"};

// The result field of this puzzle is a complete, correct grid of 81 digits.
std::string Solution() { return PuzzleNamed("wikipedia_example").result; }

// Builds the correct solution, then lets the case spoil or reshape it before the command judges
// it.
Grid SolutionWith(const std::function<void(Grid&)>& change) {
  Grid grid = GridFromPuzzle(Solution());
  change(grid);
  return grid;
}

// Distinct numbers 100..180 everywhere, with "0" in the cells named.
Grid DistinctWithZerosAt(int first, int second) {
  Grid grid;
  // The cells get "100" to "180" in index order, so no two entries are equal. The two zeros become
  // the only possible repeat.
  for (int index = 0; index < kCellCount; ++index) Type(grid, index, std::to_string(100 + index));
  Type(grid, first, "0");
  Type(grid, second, "0");
  return grid;
}

// One grid for TEST YOUR SOLUTION, with the count it lists and the messages it must show, in
// order.
struct Judgement {
  const char* name;
  std::function<Grid()> grid;
  int listed;  // entries gathered into the test list
  std::vector<RecordedMessage> messages;
};

void PrintTo(const Judgement& judgement, std::ostream* out) { *out << judgement.name; }

class TestCommand : public testing::TestWithParam<Judgement> {};

// Judges the grid, and changes neither it nor the working list.
TEST_P(TestCommand, JudgesTheGridAsItStands) {
  Grid grid = GetParam().grid();
  // A sentinel entry in the working list shows that the command gathers into lbTest and never
  // clears or refills lstBin.
  grid.lstBin.Clear();
  grid.lstBin.Append("kept");
  const std::string textsBefore = Texts(grid);
  std::vector<bool> locksBefore;
  for (int index = 0; index < kCellCount; ++index) locksBefore.push_back(grid[index].enabled);
  RecordingWindow window;

  // The verdict must be true exactly when Bravo is the only message shown.
  const bool verdict = RunTestCommand(grid, window);

  EXPECT_EQ(window.messages, GetParam().messages);
  EXPECT_EQ(verdict, GetParam().messages == std::vector{kBravo});
  EXPECT_EQ(grid.lbTest.Count(), GetParam().listed);
  EXPECT_EQ(Texts(grid), textsBefore);
  for (int index = 0; index < kCellCount; ++index) EXPECT_EQ(grid[index].enabled, locksBefore[index]);
  ASSERT_EQ(grid.lstBin.Count(), 1);
  EXPECT_EQ(grid.lstBin.Text(0), "kept");
}

// The grid left by a finished COMPUTER SOLUTION must pass the same check as a typed one.
Grid FilledByTheSolver() {
  Grid grid = GridFromPuzzle(PuzzleNamed("euler96_grid01").givens);
  RecordingWindow window;
  EXPECT_EQ(SolveGrid(grid, window), SearchEnd::Solved);
  return grid;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TestCommand,
    testing::Values(
        Judgement{"CorrectTypedSolution", [] { return GridFromPuzzle(Solution()); }, 81, {kBravo}},
        Judgement{"FilledByTheSolver", FilledByTheSolver, 81, {kBravo}},
        Judgement{"LockedAndFreeCellsAlike",
                  [] {
                    return SolutionWith([](Grid& grid) {
                      // Locking every second cell leaves the verdict unchanged, because locks play
                      // no part in judging.
                      for (int index = 0; index < kCellCount; index += 2) grid.Edit(index).enabled = false;
                    });
                  },
                  81, {kBravo}},
        Judgement{"OneEmptyCell", [] { return SolutionWith([](Grid& grid) { Type(grid, 40, ""); }); }, 80,
                  {kIncomplete, kNotCorrect}},
        Judgement{"OneTemporaryNumber",
                  [] { return SolutionWith([](Grid& grid) { MakeTemporary(grid, 40, grid[40].text); }); }, 80,
                  {kIncomplete, kNotCorrect}},
        Judgement{"OneRepeatInABox",  // cells 0 and 10 share only their box
                  [] { return SolutionWith([](Grid& grid) { Type(grid, 10, grid[0].text); }); }, 81,
                  {kNotCorrect}},
        Judgement{"OnlyRepeatsCountNotTheRange",  // 11..19: no repeats anywhere
                  [] {
                    return SolutionWith([](Grid& grid) {
                      // Prefixing "1" turns every digit into 11..19. Each row, column and box
                      // still holds nine distinct values, so Bravo is shown.
                      for (int index = 0; index < kCellCount; ++index) Type(grid, index, "1" + grid[index].text);
                    });
                  },
                  81, {kBravo}},
        Judgement{"ZerosThatAreNotPeers", [] { return DistinctWithZerosAt(0, 40); }, 81, {kBravo}},
        Judgement{"ZerosInOneRow", [] { return DistinctWithZerosAt(0, 1); }, 81, {kNotCorrect}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only entries are listed, in cell order: cell 3 first, then cell 70. The temporary 6 in cell 5 is
// skipped, and "x" is listed even though it is no digit.
TEST(TestList, TakesEntriesInCellOrderAndSkipsTheRest) {
  Grid grid;
  Type(grid, 3, "4");
  Type(grid, 70, "x");
  MakeTemporary(grid, 5, "6");
  RecordingWindow window;
  RunTestCommand(grid, window);
  ASSERT_EQ(grid.lbTest.Count(), 2);
  EXPECT_EQ(grid.lbTest.Text(0), "4");
  EXPECT_EQ(grid.lbTest.Text(1), "x");
}

}  // namespace
}  // namespace quilvane
