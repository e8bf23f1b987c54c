// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The rules of play stated on the Game itself: undo, the clock, best times, help and the kept game.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/game.h"
#include "puzzle_text/puzzle_reading.h"
#include "puzzles.h"

namespace quilvane {
namespace {

// The window's part, answered at once; a search's turn can run a command
// the way a click during the search would.
class FakeWindow : public GameWindow {
 public:
  // Only the prompt is kept; the icon and title are ignored.
  void ShowMessage(std::string_view prompt, MessageIcon, std::string_view) override {
    messages.emplace_back(prompt);
  }
  void FocusCdReset() override {}
  // Every search turn is counted. onTurn runs only on turn number turnToAct, so a test can act
  // once at a chosen point of a search.
  void SearchTurn() override {
    ++turns;
    if (onTurn && turns == turnToAct) onTurn();
  }

  std::vector<std::string> messages;
  int turns = 0;
  int turnToAct = 1;
  std::function<void()> onTurn;
};


class Recorder : public GameObserver {
 public:
  // Records the announced seconds of each solved game, in order.
  void PuzzleSolved(std::int64_t seconds) override { solved.push_back(seconds); }
  void SearchStopped() override { ++stops; }

  std::vector<std::int64_t> solved;  // the seconds of each puzzle solved
  int stops = 0;
};

const Puzzle kPuzzle = PuzzleNamed("wikipedia_example");

// A game on a clock the test moves by hand, its window active.
struct Play {
  // The window starts active so that the Inactive hold does not keep the clock still.
  Play() {
    game.AddObserver(&seen);
    game.SetWindowActive(true);
  }
  // The destructor body runs before any member is destroyed, so the observer is removed while the
  // game still points at a live recorder.
  ~Play() { game.RemoveObserver(&seen); }

  // Moves only the fake time that the game reads. Nothing else advances it.
  void Wait(int seconds) { nowMs += seconds * 1000; }
  DigitGrid Givens() const {
    DigitGrid givens{};
    for (int index = 0; index < kCellCount; ++index) {
      // A '.' in the puzzle's string stays 0, which marks a free cell.
      if (kPuzzle.givens[index] != '.') givens[index] = static_cast<std::uint8_t>(kPuzzle.givens[index] - '0');
    }
    return givens;
  }
  // The player's board: each free cell gets the solution's digit.
  void FillInSolution() {
    for (int index = 0; index < kCellCount; ++index) {
      // MayChange skips the givens, so only free cells receive the solution's digit.
      if (game.MayChange(index)) game.PlaceDigit(index, kPuzzle.result[index] - '0');
    }
  }
  std::string Shown() const {
    std::string texts;
    for (int index = 0; index < kCellCount; ++index) {
      // Empty cells show as '.' so that snapshots can be compared as strings.
      texts += game.grid()[index].text.empty() ? std::string(".") : game.grid()[index].text;
    }
    return texts;
  }

  FakeWindow window;
  std::int64_t nowMs = 1'000'000;
  // nowMs is declared before game, so it holds 1,000,000 ms before the game's clock first reads
  // it.
  Game game{window, [this] { return nowMs; }};
  Recorder seen;
};

// ---- Best times and help ------------------------------------------------

struct EndingCase {
  // One way a Medium game can end, and what it must leave.
  const char* name;
  bool playersBoard;                       // a completed grid ends the game by itself
  std::function<void(Play&)> play;         // from a new Medium puzzle, 117 s in
  std::vector<std::int64_t> solved;        // the times the game announced
  std::int64_t bestMedium;                 // 0: no best time
};

void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class GameEndings : public testing::TestWithParam<EndingCase> {};

// Each case plays one Medium game, so played must be 1 whatever the ending.
TEST_P(GameEndings, EndAsTheRulesSay) {
  Play p;
  p.game.SetTodaysPlay(GetParam().playersBoard);
  p.game.StartNewPuzzle(p.Givens(), Level::Medium);
  p.Wait(117);
  GetParam().play(p);
  EXPECT_EQ(p.seen.solved, GetParam().solved);
  EXPECT_EQ(p.game.statistics().Of(Level::Medium).played, 1);
  EXPECT_EQ(p.game.statistics().Of(Level::Medium).bestSeconds, GetParam().bestMedium);
}

INSTANTIATE_TEST_SUITE_P(
    Game, GameEndings,
    testing::Values(
        EndingCase{"SolvedAloneOnThePlayersBoard", true, [](Play& p) { p.FillInSolution(); }, {117}, 117},
        EndingCase{"AClassicGridEndsOnlyByTheTest", false,
                   [](Play& p) {
                     // On the classic board, a completed grid announces nothing. Only TEST YOUR
                     // SOLUTION, three seconds later at 120 s, ends the game.
                     p.FillInSolution();
                     EXPECT_TRUE(p.seen.solved.empty());
                     p.Wait(3);
                     EXPECT_TRUE(p.game.TestSolution());
                   },
                   {120}, 120},
        EndingCase{"AHintThatTellsADigitIsHelpButTheGameStillEnds", true,
                   [](Play& p) {
                     // The wrong 9 gives the hint a digit to reveal. The game counts as helped,
                     // still ends at 117 s, and records no best time.
                     p.game.PlaceDigit(2, 9);  // the solution has 4 there
                     EXPECT_TRUE(p.game.ShowHint().reveals);
                     EXPECT_TRUE(p.game.Helped());
                     p.FillInSolution();
                     EXPECT_TRUE(p.game.Finished());
                   },
                   {117}, 0},
        EndingCase{"ACheckIsHelp", true,
                   [](Play& p) {
                     p.game.PlaceDigit(2, 9);
                     p.game.PlaceDigit(3, 6);  // right
                     // Cell 2's 9 is wrong and cell 3's 6 is right, so the check finds one mistake
                     // and counts as help.
                     EXPECT_EQ(p.game.CheckMistakes(), 1);
                     EXPECT_TRUE(p.game.Helped());
                     p.FillInSolution();
                   },
                   {117}, 0},
        EndingCase{"ShowingMistakesIsHelp", true,
                   [](Play& p) {
                     p.game.SetShowMistakes(true);
                     p.game.PlaceDigit(2, 9);
                     // With mistakes shown, the wrong 9 is flagged. Filling in the solution
                     // replaces it with the right digit and clears the flag.
                     EXPECT_EQ(p.game.Mistakes(), std::bitset<kCellCount>().set(2));
                     p.FillInSolution();
                     EXPECT_TRUE(p.game.Mistakes().none());
                   },
                   {117}, 0},
        EndingCase{"UndoAfterTheEndOpensTheGameAndItCountsOnce", true,
                   [](Play& p) {
                     p.FillInSolution();
                     // Undo reopens the finished game, and Redo finishes it again five seconds
                     // later. The times announced are 117 and 122, but the level counts one game
                     // played and keeps the best time at 117.
                     p.game.Undo();
                     EXPECT_FALSE(p.game.Finished());
                     p.Wait(5);
                     p.game.Redo();
                     EXPECT_TRUE(p.game.Finished());
                     p.game.Undo();
                     p.FillInSolution();
                   },
                   {117, 122}, 117},
        EndingCase{"TheComputersSolutionIsHelp", true,
                   [](Play& p) {
                     // The computer's solution finishes the game without announcing a time or
                     // setting a best time.
                     EXPECT_EQ(p.game.Solve(), SearchEnd::Solved);
                     EXPECT_TRUE(p.game.Finished());
                   },
                   {}, 0},
        EndingCase{"AStepHintIsNoHelp", true,
                   [](Play& p) {
                     // A hint that reveals no digit is no help, so 117 s becomes the best time.
                     EXPECT_FALSE(p.game.ShowHint().reveals);
                     p.FillInSolution();
                   },
                   {117}, 117},
        EndingCase{"SolvedOnceOnly", false,
                   [](Play& p) {
                     p.FillInSolution();
                     // The second test, ten seconds later, announces nothing more.
                     p.game.TestSolution();
                     p.Wait(10);
                     p.game.TestSolution();
                   },
                   {117}, 117}),
    [](const testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

// A game with help stays one across sessions: its saved facts say so.
TEST(Game, HelpIsKeptWithTheGame) {
  Play p;
  p.game.SetTodaysPlay(true);
  p.game.StartNewPuzzle(p.Givens(), Level::Medium);
  p.game.PlaceDigit(2, 9);
  p.game.ShowHint();
  p.Wait(50);
  const GameFacts facts = p.game.Facts();
  // The third field records the help, so a game loaded from these facts keeps it.
  EXPECT_EQ(facts, (GameFacts{50, "medium", true}));
  Play later;
  later.game.SetTodaysPlay(true);
  later.game.Load(CellsOfGivens(later.Givens()), facts, "Resume Last Game");
  EXPECT_TRUE(later.game.Helped());
  later.FillInSolution();
  // The loaded game announces the saved 50 s, but a helped game adds nothing to the solved count.
  EXPECT_EQ(later.seen.solved, std::vector<std::int64_t>{50});
  EXPECT_EQ(later.game.statistics().Of(Level::Medium).solved, 0);
}

TEST(Game, TheComputersSolutionEndsTheStreak) {
  Play p;
  p.game.SetTodaysPlay(true);
  p.game.StartNewPuzzle(p.Givens(), Level::Easy);
  p.FillInSolution();
  p.game.StartNewPuzzle(p.Givens(), Level::Easy);
  // Solving the first Easy puzzle sets the streak to 1. Letting the computer solve the next sets
  // it back to 0 while bestStreak keeps 1.
  EXPECT_EQ(p.game.statistics().Of(Level::Easy).streak, 1);
  p.game.Solve();
  EXPECT_EQ(p.game.statistics().Of(Level::Easy).streak, 0);
  EXPECT_EQ(p.game.statistics().Of(Level::Easy).bestStreak, 1);
  EXPECT_TRUE(p.seen.solved.size() == 1);  // the computer's solution is no ending of the player's
}

// Nothing works on a paused grid but going on; only today's play pauses.
TEST(Game, APausedGameTakesNothingButGoingOn) {
  Play p;
  p.game.StartNewPuzzle(p.Givens(), Level::Easy);
  p.game.SetPaused(true);
  // SetPaused does nothing on the classic board; pausing needs today's play.
  EXPECT_FALSE(p.game.Paused());  // the classic board does not pause
  p.game.SetTodaysPlay(true);
  p.game.PlaceDigit(2, 4);
  p.game.SetPaused(true);
  ASSERT_TRUE(p.game.Paused());
  const std::string shown = p.Shown();
  p.game.Undo();
  p.game.PlaceDigit(3, 6);
  p.game.ToggleMark(4, 1);
  p.game.FillInAllMarks();
  p.game.Reset();
  p.game.Validate();
  EXPECT_EQ(p.game.Solve(), SearchEnd::Rejected);
  EXPECT_FALSE(p.game.TestSolution());
  // While paused, every command leaves the grid as it was. Solve reports Rejected, and no hint,
  // check or help is recorded.
  EXPECT_EQ(p.Shown(), shown);
  EXPECT_FALSE(p.game.ShowHint().placement.has_value());
  EXPECT_FALSE(p.game.shownHint().has_value());
  EXPECT_EQ(p.game.CheckMistakes(), std::nullopt);
  EXPECT_FALSE(p.game.Helped());
  // Leaving today's play lifts the pause. The following Undo removes the 4 that was placed in cell
  // 2 before the pause.
  p.game.SetTodaysPlay(false);  // the classic board goes on
  EXPECT_FALSE(p.game.Paused());
  p.game.Undo();
  EXPECT_EQ(p.game.grid()[2].text, "");
}

TEST(Game, APuzzleWithoutALevelEndsWithoutStatistics) {
  Play p;
  p.game.SetTodaysPlay(true);
  // Empty facts mean no level: the solve is announced at 30 s, but the statistics stay empty.
  p.game.Load(CellsOfGivens(p.Givens()), GameFacts{}, "Open Puzzle");
  p.Wait(30);
  p.FillInSolution();
  EXPECT_EQ(p.seen.solved, std::vector<std::int64_t>{30});
  EXPECT_EQ(p.game.statistics(), Statistics{});
}

// ---- The clock ----------------------------------------------------------

struct ClockCase {
  // A way to hold the clock ten seconds into a new Easy puzzle, and the action that releases it.
  const char* name;
  std::function<void(Play&)> hold;  // done 10 s into a new puzzle
  std::function<void(Play&)> free;  // undoes the hold
};

void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.name; }

class GameHoldsTheClock : public testing::TestWithParam<ClockCase> {};

// The clock stands still while held and counts on once freed.
TEST_P(GameHoldsTheClock, StandStillWhileHeld) {
  Play p;
  p.game.StartNewPuzzle(p.Givens(), Level::Easy);
  p.Wait(10);
  GetParam().hold(p);
  p.Wait(50);
  // The 50 s spent held are not counted.
  EXPECT_EQ(p.game.Seconds(), 10);
  GetParam().free(p);
  p.Wait(5);
  EXPECT_EQ(p.game.Seconds(), 15);
}

INSTANTIATE_TEST_SUITE_P(
    Game, GameHoldsTheClock,
    testing::Values(ClockCase{"Paused",
                              [](Play& p) {
                                // Pausing needs today's play, so it is switched on first.
                                p.game.SetTodaysPlay(true);
                                p.game.SetPaused(true);
                              },
                              [](Play& p) { p.game.SetPaused(false); }},
                    ClockCase{"WindowInactive", [](Play& p) { p.game.SetWindowActive(false); },
                              [](Play& p) { p.game.SetWindowActive(true); }}),
    [](const testing::TestParamInfo<ClockCase>& info) { return info.param.name; });

TEST(Game, TheClockStandsStillWhileTheComputerSearches) {
  Play p;
  p.game.StartNewPuzzle(p.Givens(), Level::Easy);
  // The first search turn moves time on by a minute. The search holds the clock, so it still reads
  // 0.
  p.window.onTurn = [&p] { p.Wait(60); };
  p.game.Solve();
  EXPECT_EQ(p.game.Seconds(), 0);
}

TEST(Game, AResumedGameCountsOnFromItsTimeAndKeepsItsLevel) {
  Play p;
  // The puzzle resumes from the saved 100 s at Hard. Seven seconds later both Seconds and Facts
  // report 107.
  p.game.Load(CellsOfGivens(p.Givens()), GameFacts{100, "hard"}, "Resume Last Game");
  p.Wait(7);
  EXPECT_EQ(p.game.Seconds(), 107);
  EXPECT_EQ(p.game.level(), Level::Hard);
  EXPECT_EQ(p.game.Facts(), (GameFacts{107, "hard"}));
}

TEST(Game, ResetEndsTheGameAndValidatingATypedPuzzleStartsOne) {
  Play p;
  p.game.StartNewPuzzle(p.Givens(), Level::Easy);
  // Reset finishes the game. Validating a typed 5 then starts a new game with no level, whose
  // clock counts from 0.
  p.game.Reset();
  EXPECT_TRUE(p.game.Finished());
  p.game.TakeTypedText(0, "5");
  EXPECT_TRUE(p.game.Validate());
  EXPECT_FALSE(p.game.Finished());
  EXPECT_EQ(p.game.level(), std::nullopt);
  p.Wait(4);
  EXPECT_EQ(p.game.Seconds(), 4);
}

// ---- Undo ---------------------------------------------------------------

struct StepCase {
  const char* name;
  // The action to test, and the name Undo and Redo must show for it.
  std::function<void(Play&)> step;  // on the validated puzzle, a 4 typed in r1c3
  std::string undoName;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class GameSteps : public testing::TestWithParam<StepCase> {};

// Each command is one step: undo puts back every cell, the working list's
// verdict (COMPUTER SOLUTION) and the game; redo does it again.
TEST_P(GameSteps, UndoAndRedoExactly) {
  Play p;
  // Loading the puzzle is an undoable step itself. The 4 typed into cell 2 is a further one, so
  // every case starts from the same state.
  p.game.Load(CellsOfGivens(p.Givens()), GameFacts{}, "Open Puzzle");
  p.game.TakeTypedText(2, "4");
  // The state includes whether COMPUTER SOLUTION is allowed, so each step must undo and redo that
  // too.
  const GridState before = StateOf(p.game.grid(), p.game.SolveAllowed());
  GetParam().step(p);
  const GridState after = StateOf(p.game.grid(), p.game.SolveAllowed());
  ASSERT_NE(before, after);
  EXPECT_EQ(p.game.UndoName(), GetParam().undoName);
  p.game.Undo();
  EXPECT_EQ(StateOf(p.game.grid(), p.game.SolveAllowed()), before);
  EXPECT_EQ(p.game.RedoName(), GetParam().undoName);
  p.game.Redo();
  EXPECT_EQ(StateOf(p.game.grid(), p.game.SolveAllowed()), after);
}

// Each command has its own undo name, except PlaceDigit, which shares "Typing" with typed text.
INSTANTIATE_TEST_SUITE_P(
    Game, GameSteps,
    testing::Values(StepCase{"Typing", [](Play& p) { p.game.TakeTypedText(6, "1"); }, "Typing"},
                    StepCase{"TemporaryNumber", [](Play& p) { p.game.ToggleTemporaryNumber(2); }, "Temporary Number"},
                    StepCase{"Validate", [](Play& p) { p.game.Validate(); }, "Validate"},
                    StepCase{"Reset", [](Play& p) { p.game.Reset(); }, "RESET"},
                    StepCase{"PlaceDigit", [](Play& p) { p.game.PlaceDigit(3, 6); }, "Typing"},
                    StepCase{"ClearCell", [](Play& p) { p.game.ClearCell(2); }, "Clearing"},
                    StepCase{"FillInAllMarks", [](Play& p) { p.game.FillInAllMarks(); }, "Fill In All Marks"},
                    StepCase{"ComputerSolution", [](Play& p) { p.game.Solve(); }, "Computer Solution"},
                    StepCase{"NewPuzzle",
                             [](Play& p) { p.game.StartNewPuzzle(DigitGrid{}, Level::Easy); }, "New Puzzle"}),
    [](const testing::TestParamInfo<StepCase>& info) { return info.param.name; });

TEST(Game, AGivenNeverChangesAndMakesNoStep) {
  Play p;
  p.game.Load(CellsOfGivens(p.Givens()), GameFacts{}, "Open Puzzle");
  // Cell 0 holds the given 5. None of the three edits changes it or adds a step, so the last step
  // is still "Open Puzzle".
  p.game.PlaceDigit(0, 1);
  p.game.ClearCell(0);
  p.game.ToggleMark(0, 1);
  EXPECT_EQ(p.game.grid()[0].text, "5");
  EXPECT_EQ(p.game.UndoName(), "Open Puzzle");
}

TEST(Game, UndoingANewPuzzleBringsBackTheOldGame) {
  Play p;
  p.game.StartNewPuzzle(p.Givens(), Level::Hard);
  p.game.PlaceDigit(2, 9);
  p.game.ShowHint();  // tells a digit: help
  p.Wait(40);
  // Starting a new puzzle is one step. Undoing it brings back the Hard level, the help and the 40
  // s. Redo returns to Easy at 0 s.
  p.game.StartNewPuzzle(DigitGrid{}, Level::Easy);
  EXPECT_EQ(p.game.level(), Level::Easy);
  EXPECT_FALSE(p.game.Helped());
  p.game.Undo();
  EXPECT_EQ(p.game.level(), Level::Hard);
  EXPECT_TRUE(p.game.Helped());
  EXPECT_EQ(p.game.Seconds(), 40);
  p.game.Redo();
  EXPECT_EQ(p.game.level(), Level::Easy);
  EXPECT_EQ(p.game.Seconds(), 0);
}

// ---- A search and the commands run during it ----------------------------

TEST(Game, ACommandDuringASearchStopsItAndWorksOnThePuzzle) {
  Play p;
  p.game.Load(CellsOfGivens(p.Givens()), GameFacts{}, "Open Puzzle");
  const std::string puzzle = p.Shown();
  // The command runs on the 200th turn, while the search is under way.
  p.window.turnToAct = 200;
  p.window.onTurn = [&] {
    EXPECT_TRUE(p.game.Searching());
    EXPECT_NE(p.Shown(), puzzle);  // the search is trying numbers
    // Validating during the search first takes back the search's tries, so the puzzle reads as
    // loaded. The Reset that follows stops the search.
    EXPECT_TRUE(p.game.Validate());
    EXPECT_EQ(p.Shown(), puzzle);  // its tries were taken back first
    p.game.Reset();
  };
  // Solve reports the stop, and observers hear of it once.
  EXPECT_EQ(p.game.Solve(), SearchEnd::Stopped);
  EXPECT_EQ(p.seen.stops, 1);
  EXPECT_FALSE(p.game.Searching());
  // The stopped search left no step, and validating the puzzle again changed nothing.
  EXPECT_EQ(p.game.UndoName(), "RESET");
  p.game.Undo();
  EXPECT_EQ(p.game.UndoName(), "Open Puzzle");
  EXPECT_EQ(p.Shown(), puzzle);
}

TEST(Game, ASearchEndingByItselfTakesInTheEditsMadeWhileItRan) {
  Play p;
  p.game.Load(CellsOfGivens(p.Givens()), GameFacts{}, "Open Puzzle");
  const GridState validated = StateOf(p.game.grid(), p.game.SolveAllowed());
  // The temporary number toggled in cell 2 during the search becomes part of the Computer Solution
  // step. One Undo removes both the edit and the solution.
  p.window.onTurn = [&p] { p.game.ToggleTemporaryNumber(2); };
  EXPECT_EQ(p.game.Solve(), SearchEnd::Solved);
  EXPECT_EQ(p.game.UndoName(), "Computer Solution");
  p.game.Undo();
  EXPECT_EQ(StateOf(p.game.grid(), p.game.SolveAllowed()), validated);
  EXPECT_EQ(p.game.UndoName(), "Open Puzzle");
}

// ---- The kept game ------------------------------------------------------

TEST(Game, KeepsNothingOfAnEmptyGridAndTheSearchsTriesNever) {
  Play p;
  // An empty grid gives nothing to keep.
  EXPECT_EQ(p.game.GameToKeep(), std::nullopt);
  p.game.StartNewPuzzle(p.Givens(), Level::Medium);
  p.game.PlaceDigit(2, 4);
  p.Wait(42);
  std::optional<std::string> keptText;
  p.window.turnToAct = 300;
  // On the 300th turn the game to keep is read in the middle of the search.
  p.window.onTurn = [&] { keptText = p.game.GameToKeep(); };
  p.game.Solve();
  ASSERT_TRUE(keptText.has_value());
  const auto read = ReadPuzzles(*keptText);
  ASSERT_TRUE(std::holds_alternative<PuzzleText>(read));
  const PuzzleText& text = std::get<PuzzleText>(read);
  ASSERT_TRUE(text.savedGame.has_value());
  // The kept time is 42 s, because the clock stands still while the computer searches.
  EXPECT_EQ(text.facts, (GameFacts{42, "medium"}));
  // The search locked the 4 typed as a given; none of its tries is kept.
  const auto givens = std::count_if(kPuzzle.givens.begin(), kPuzzle.givens.end(), [](char c) { return c != '.'; });
  int kept = 0, others = 0;
  // Each non-empty saved cell is counted as a given or as something else.
  for (const CellContent& cell : *text.savedGame) (cell.kind == CellKind::Given ? kept : others) += cell.kind != CellKind::Empty;
  EXPECT_EQ(kept, givens + 1);
  EXPECT_EQ(others, 0);
}

TEST(Game, TheKeptGameWaitsUntilTakenOnce) {
  Play p;
  EXPECT_FALSE(p.game.HasKeptGame());
  // A game that is only on offer is not yet the current game.
  p.game.OfferKeptGame(SavedGame{CellsOfGivens(p.Givens()), GameFacts{5, "easy"}});
  EXPECT_TRUE(p.game.HasKeptGame());
  EXPECT_FALSE(p.game.HasGame());
  const std::optional<SavedGame> taken = p.game.TakeKeptGame();
  ASSERT_TRUE(taken.has_value());
  EXPECT_EQ(taken->facts, (GameFacts{5, "easy"}));
  // TakeKeptGame hands the game over once; the second call finds nothing.
  EXPECT_FALSE(p.game.TakeKeptGame().has_value());
}

}  // namespace
}  // namespace quilvane
