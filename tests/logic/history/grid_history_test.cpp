// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Tests of the undo history: each kind of step undone and redone exactly, and its bounds.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "commands/cell_editing.h"
#include "commands/grid_reset.h"
#include "commands/solver.h"
#include "commands/validation.h"
#include "grid_exchange.h"
#include "grid_setup.h"
#include "history/grid_history.h"
#include "recording_window.h"

namespace quilvane {
namespace {

// A one-line puzzle of 81 cells in row order with '.' for an empty cell; cells 2 and 3 are empty,
// so the entries GameUnderWay types go into free cells rather than onto givens.
const std::string kPuzzle = "53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79";

// One parametrized case: setUp builds the starting game, step makes the single change under test,
// and name is both the name given to Record and, through the instantiation's name generator, the
// test's suffix.
struct StepCase {
  std::string name;
  std::function<void(Grid&, RecordingWindow&)> setUp;
  std::function<void(Grid&, RecordingWindow&)> step;
};

// Lets gtest print a failing case by its name instead of dumping the bytes of its std::function
// members.
void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

// Leaves the default-constructed grid and window untouched, so the step starts from an empty
// board.
void NoSetUp(Grid&, RecordingWindow&) {}

// Loads kPuzzle over whatever the grid held and runs the validate command through the window;
// GameUnderWay and the ComputerSolution case start from here.
void Validated(Grid& grid, RecordingWindow& window) {
  grid = GridFromPuzzle(kPuzzle);
  RunValidateCommand(grid, window);
}

// A game under way: validated, an entry, a temporary number in the small look.
void GameUnderWay(Grid& grid, RecordingWindow& window) {
  // Cell 3 is toggled before its 6 is typed, so the toggle acts on an empty cell.
  Validated(grid, window);
  Type(grid, 2, "4");
  ToggleTemporaryNumber(grid, 3);
  Type(grid, 3, "6");
}

class GridHistorySteps : public testing::TestWithParam<StepCase> {};

// Snapshots the game on each side of the step and records the pair. It then checks that Undo
// restores the first snapshot exactly and Redo the second, and that the step's name moves from the
// undo side to the redo side and back.
TEST_P(GridHistorySteps, UndoPutsBackExactlyAndRedoRepeats) {
  Grid grid;
  RecordingWindow window;
  GetParam().setUp(grid, window);
  // The snapshot takes the window's cdSolveEnabled along with the cells, so that flag is part of
  // what Undo and Redo must restore and hand back.
  const GridState before = StateOf(grid, window.cdSolveEnabled);
  GetParam().step(grid, window);
  const GridState after = StateOf(grid, window.cdSolveEnabled);
  // Without this guard a step that did nothing would pass the round trip trivially.
  ASSERT_NE(before, after) << "the step changed nothing";

  GridHistory history;
  ASSERT_TRUE(history.Record(GetParam().name, before, after));
  EXPECT_EQ(history.UndoName(), GetParam().name);
  // Empties the grid's pending changes, so the HasChanges check below can pass only if Undo itself
  // marked the cells it wrote.
  grid.TakeChanges();

  // Undo's result is empty when there is nothing to undo, as the loop and the EXPECT_FALSE checks
  // in the other tests rely on; otherwise it equals the solveEnabled of the state it put back.
  EXPECT_EQ(history.Undo(grid), before.solveEnabled);
  EXPECT_EQ(StateOf(grid, before.solveEnabled), before);
  EXPECT_TRUE(grid.HasChanges()) << "the cells put back are not drawn again";
  EXPECT_EQ(history.RedoName(), GetParam().name);

  EXPECT_EQ(history.Redo(grid), after.solveEnabled);
  EXPECT_EQ(StateOf(grid, after.solveEnabled), after);
  // A single recorded step, once redone, leaves nothing on the redo side.
  EXPECT_FALSE(history.RedoName());
}

// The last lambda names each test after its case, and gtest accepts only letters, digits and
// underscores in such names, which is why these have no spaces while other tests record names like
// "Computer Solution".
INSTANTIATE_TEST_SUITE_P(
    Kinds, GridHistorySteps,
    testing::Values(
        StepCase{"Typing", GameUnderWay, [](Grid& g, RecordingWindow&) { Type(g, 4, "1"); }},
        StepCase{"Clearing", GameUnderWay, [](Grid& g, RecordingWindow&) { g.TakeTypedText(2, ""); }},
        StepCase{"TemporaryNumber", GameUnderWay, [](Grid& g, RecordingWindow&) { ToggleTemporaryNumber(g, 3); }},
        StepCase{"ToggleOnEmptyCell", NoSetUp, [](Grid& g, RecordingWindow&) { ToggleTemporaryNumber(g, 0); }},
        StepCase{"Validate",
                 [](Grid& g, RecordingWindow&) { g = GridFromPuzzle(kPuzzle); },
                 [](Grid& g, RecordingWindow& w) { RunValidateCommand(g, w); }},
        StepCase{"Reset", GameUnderWay, [](Grid& g, RecordingWindow& w) { ClearGrid(g, w); }},
        StepCase{"NewPuzzle", GameUnderWay,
                 [](Grid& g, RecordingWindow& w) { LoadPuzzle(g, w, CellsOfGivens(DigitGrid{1, 2, 3})); }},
        StepCase{"ComputerSolution", Validated, [](Grid& g, RecordingWindow& w) { RunSolveCommand(g, w); }},
        StepCase{"LongTexts",
                 [](Grid& g, RecordingWindow& w) {
                   // Cells 0 and 80 are the first and last cells. The 70000-character text is
                   // longer than a 16-bit length can count, and clearing must still put both texts
                   // back whole.
                   Type(g, 0, std::string(300, '7'));
                   Type(g, 80, std::string(70000, '1'));
                   RunValidateCommand(g, w);
                 },
                 [](Grid& g, RecordingWindow& w) { ClearGrid(g, w); }}),
    [](const auto& info) { return info.param.name; });

// A snapshot of an otherwise empty grid with one typed cell and the solve flag false, so the
// history tests can build states without running any command.
GridState StateWithText(int index, const std::string& text) {
  Grid grid;
  Type(grid, index, text);
  return StateOf(grid, false);
}

// Equal snapshots are refused: Record returns false, no undo name appears, and both Undo and Redo
// come back empty on a fresh grid.
TEST(GridHistory, RecordsNothingWhenNothingChanged) {
  GridHistory history;
  EXPECT_FALSE(history.Record("Typing", StateWithText(0, "1"), StateWithText(0, "1")));
  EXPECT_FALSE(history.UndoName());
  Grid grid;
  EXPECT_FALSE(history.Undo(grid));
  EXPECT_FALSE(history.Redo(grid));
}

TEST(GridHistory, UndoesInReverseOrderAndANewStepDropsTheRedo) {
  GridHistory history;
  Grid grid;
  history.Record("First", StateWithText(0, ""), StateWithText(0, "1"));
  history.Record("Second", StateWithText(0, "1"), StateWithText(0, "2"));
  // Undoing Second writes its before state, with cell 0 holding "1", and returns that state's
  // false flag rather than an empty result.
  EXPECT_EQ(history.Undo(grid), false);
  EXPECT_EQ(grid[0].text, "1");
  EXPECT_EQ(history.UndoName(), "First");
  // Recording after an undo drops the redo side: Second is gone, and the undo side holds First and
  // Third.
  history.Record("Third", StateWithText(0, "1"), StateWithText(0, "3"));
  EXPECT_FALSE(history.RedoName());
  EXPECT_EQ(history.UndoCount(), 2u);
  history.Undo(grid);
  history.Undo(grid);
  EXPECT_EQ(grid[0].text, "");
}

TEST(GridHistory, KeepsTheLatestStepsUpToItsLimit) {
  GridHistory history(GridHistory::kDefaultLimit);
  const std::size_t steps = GridHistory::kDefaultLimit + 5;
  // Step k takes cell 0 from k to k+1. With kDefaultLimit + 5 records, the five oldest (steps 0 to
  // 4) are dropped, so step 5 is the oldest one kept.
  for (std::size_t k = 0; k < steps; ++k) {
    history.Record("Typing", StateWithText(0, std::to_string(k)), StateWithText(0, std::to_string(k + 1)));
  }
  EXPECT_EQ(history.UndoCount(), GridHistory::kDefaultLimit);
  Grid grid;
  // Runs until Undo's result is empty, that is, until every kept step has been undone.
  while (history.Undo(grid)) {
  }
  // The oldest steps went first: undoing all that is kept leaves step 5's start.
  EXPECT_EQ(grid[0].text, "5");
  EXPECT_EQ(history.RedoCount(), GridHistory::kDefaultLimit);
}

TEST(GridHistory, ChangesCountsRecordsUndosAndRedos) {
  GridHistory history;
  Grid grid;
  // Read rather than assumed to be zero, so the test checks only that each record, undo and redo
  // adds exactly one.
  const std::uint64_t start = history.Changes();
  history.Record("Typing", StateWithText(0, ""), StateWithText(0, "1"));
  history.Undo(grid);
  history.Redo(grid);
  EXPECT_EQ(history.Changes(), start + 3);
}

// A search that ends by itself takes the edits made while it ran into its
// own step: they are forgotten and one step from the start undoes them all.
TEST(GridHistory, StepsSinceAMarkAreForgottenForOneLongerStep) {
  GridHistory history;
  Grid grid;
  history.Record("Before", StateWithText(0, ""), StateWithText(0, "1"));
  // Taken after Before is recorded, so that step is older than the mark and survives the
  // forgetting.
  const std::uint64_t mark = history.Changes();
  history.Record("Typing", StateWithText(0, "1"), StateWithText(0, "2"));
  history.Record("Typing", StateWithText(0, "2"), StateWithText(0, "3"));
  EXPECT_TRUE(history.ForgetStepsSince(mark));
  EXPECT_EQ(history.UndoCount(), 1u);
  // Forgetting itself counts as a change, so Changes has moved past the mark.
  EXPECT_GT(history.Changes(), mark);
  // The one longer step runs from the state at the mark, "1", to the end, "9"; undoing it goes
  // straight back to "1", with Before next in line.
  history.Record("Computer Solution", StateWithText(0, "1"), StateWithText(0, "9"));
  EXPECT_EQ(history.Undo(grid), false);
  EXPECT_EQ(grid[0].text, "1");
  EXPECT_EQ(history.UndoName(), "Before");
}

// An undo or redo since the mark means the steps no longer follow it: nothing goes.
TEST(GridHistory, NothingIsForgottenAfterAnUndoOrRedo) {
  // One pass only undoes, the other undoes and then redoes; either way the history has moved since
  // the mark.
  for (const bool redo : {false, true}) {
    GridHistory history;
    Grid grid;
    history.Record("Before", StateWithText(0, ""), StateWithText(0, "1"));
    const std::uint64_t mark = history.Changes();
    history.Record("Typing", StateWithText(0, "1"), StateWithText(0, "2"));
    history.Undo(grid);
    if (redo) history.Redo(grid);
    EXPECT_FALSE(history.ForgetStepsSince(mark)) << redo;
    // Both steps survive, split across the sides: one on each after the undo, two and none after
    // the redo.
    EXPECT_EQ(history.UndoCount() + history.RedoCount(), 2u) << redo;
  }
}

// A step keeps the game around it: Undo hands back the game before the
// step, Redo the game it left.
TEST(GridHistory, UndoAndRedoHandBackTheGameOfTheirSide) {
  GridHistory history;
  Grid grid;
  GridState before = StateWithText(0, "1"), after = StateWithText(0, "");
  // The two GameMark values differ only so that each side's mark can be told apart when it comes
  // back.
  before.game = GameMark{3, 125, 1, false, false};
  after.game = GameMark{4, 0, 2, false, false};
  history.Record("New Puzzle", before, after);
  GameMark game;
  // This form of Undo also writes the restored side's game into game.
  ASSERT_TRUE(history.Undo(grid, &game));
  EXPECT_EQ(game, before.game);
  ASSERT_TRUE(history.Redo(grid, &game));
  EXPECT_EQ(game, after.game);
}

}  // namespace
}  // namespace quilvane
