// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Game: the state of play and its rules, with no toolkit: the grid, whether
// COMPUTER SOLUTION is allowed, undo, the clock, the level, help, statistics
// and the game kept between sessions.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cells/digit_grid.h"
#include "commands/solver.h"
#include "game/game_clock.h"
#include "game/game_observer.h"
#include "game/game_window.h"
#include "game/statistics.h"
#include "grid/grid_model.h"
#include "hints/hint_types.h"
#include "history/grid_history.h"
#include "puzzle_text/puzzle_cells.h"
#include "puzzle_text/saved_game.h"

namespace quilvane {

// Milliseconds on a steady clock; the game reads the time only through it.
using SteadyMilliseconds = std::function<std::int64_t()>;
std::int64_t SteadyNowMs();

// One game at a time, as every view shows it. Each command is one named
// change of the grid: a command stops a search under way and takes its tries
// back first; the player's own edits in the classic cells (typing, double
// clicks) leave it running. A change becomes one undo step, and the views
// hear of it through GameObserver. The window does for it only what a window
// can (GameWindow).
class Game {
 public:
  explicit Game(GameWindow& window, SteadyMilliseconds now = SteadyNowMs);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Views follow a game they only read, so a const game takes them too.
  void AddObserver(GameObserver* observer) const;
  void RemoveObserver(GameObserver* observer) const;

  const Grid& grid() const { return grid_; }
  bool SolveAllowed() const { return solveAllowed_; }
  // A given can be selected but never changed.
  bool MayChange(int index) const { return grid_[index].enabled; }
  // Marks go in a free cell that holds no number.
  bool MayMark(int index) const;
  // The cells whose entry, given or the player's, repeats among their peers.
  std::bitset<kCellCount> Repeats() const;
  // How many of each digit 1..9 (at [digit - 1]) are still to place.
  std::array<int, 9> DigitsToPlace() const;

  // The five commands of the classic board (QUIT aside).
  bool Validate();      // true when no given repeats
  SearchEnd Solve();    // the visible search, paced by the window's turns
  bool TestSolution();  // true when the grid passed
  bool Reset();         // true when it stopped a search
  // The player's typing in a classic cell, as the cell already shows it.
  void TakeTypedText(int index, std::string_view text);
  void WarnAboutTypedCharacter(char32_t code);
  void ToggleTemporaryNumber(int index);

  // The player's board: a given is never changed. Nothing changes the grid
  // of a paused game: going on comes first.
  void PlaceDigit(int index, int digit);
  void ClearCell(int index);
  void ToggleMark(int index, int digit);
  void FillInAllMarks();
  // Placing a digit takes it out of its peers' marks.
  void SetRemoveMarks(bool on) { removeMarks_ = on; }

  void Undo();
  void Redo();
  std::optional<std::string> UndoName() const { return history_.UndoName(); }
  std::optional<std::string> RedoName() const { return history_.RedoName(); }

  // Puzzles in and out. Load puts the cells in as if typed and validated,
  // as the step named, and starts the clock from the facts' time and level;
  // it returns the validation's verdict.
  bool Load(const PuzzleCells& cells, const GameFacts& facts, std::string_view step);
  bool StartNewPuzzle(const DigitGrid& puzzle, Level level);
  // A command that has nothing to change yet (a new puzzle is on its way):
  // the search stops and the puzzle is given back. True when one was stopped.
  bool StopForCommand();
  PuzzleCells Cells() const;   // everything needed to carry on
  PuzzleCells Puzzle() const;  // the puzzle alone
  // The givens as digits; nothing when one cannot be in any solution.
  std::optional<DigitGrid> GivenDigits() const;
  GameFacts Facts() const;
  // The saved game to keep between sessions; nothing when the grid is empty.
  std::optional<std::string> GameToKeep() const;
  // Whether the player has a game on the grid (a search's tries aside).
  bool HasGame() const;

  // The last session's game, waiting until it is taken.
  void OfferKeptGame(std::optional<SavedGame> game);
  bool HasKeptGame() const { return kept_.has_value(); }
  std::optional<SavedGame> TakeKeptGame();

  // A hint on the grid as it stands: shown until put away. One that tells
  // a digit of the solution outright counts as help. A paused game shows
  // none (its text says it is paused).
  const Hint& ShowHint();
  const std::optional<Hint>& shownHint() const { return hint_; }
  void PutAwayHint();
  // Finds the hint for the grid as it stands and does what it says, as one
  // step: places its digit, takes its candidates out of the marks, mends a
  // mark, or fills in the marks it asks for. Nothing when paused or when the
  // hint asks for nothing (a puzzle without one solution, a complete grid).
  std::optional<Hint> ApplyHint();

  // Mistakes on request, each help for the game under way: the numbers of
  // the player's that differ from the solution, marked while shown, or only
  // counted. Nothing when the puzzle has no one solution to judge by.
  void SetShowMistakes(bool on);
  bool ShowsMistakes() const { return showMistakes_; }
  std::bitset<kCellCount> Mistakes() const;
  std::optional<int> CheckMistakes();

  // The clock runs while a game is under way, the window active, the game
  // not paused and the computer not searching. Only today's play pauses.
  void SetPaused(bool on);
  bool Paused() const { return clock_.Holds(GameClock::Hold::Paused); }
  void SetWindowActive(bool active);
  std::int64_t Seconds() const { return clock_.Seconds(now_()); }
  bool Finished() const { return clock_.Holds(GameClock::Hold::Finished); }
  std::optional<Level> level() const { return level_; }
  bool Helped() const { return helped_; }
  // Today's play conventions: a grid completed without a fault ends the
  // game at once, and the game can be paused. Without them only TEST YOUR
  // SOLUTION ends it, and it goes on unpaused.
  void SetTodaysPlay(bool on);
  bool TodaysPlay() const { return todaysPlay_; }

  const Statistics& statistics() const { return statistics_; }
  void SetStatistics(const Statistics& statistics) { statistics_ = statistics; }

  // The search: whether one runs, and how often one was asked to stop, so a
  // turn of the window can tell whether a command in it stopped the search.
  bool Searching() const { return searchLive_; }
  std::uint64_t StopRequests() const { return stopRequests_; }
  SearchProgress Progress() const { return ProgressOf(grid_); }
  // At the program's end: the search writes nothing more.
  bool StopSearch();
  // Tells the observers which cells were written since the last time.
  void PublishCells();

 private:
  class Services;
  enum class ChangeKind { Command, Edit };

  bool ChangeGrid(std::string_view step, const std::function<void()>& change,
                  ChangeKind kind = ChangeKind::Command);
  bool StopSearchAndTakeBackTries();
  void RecordStep(std::string_view step, const GridState& before);
  void TakeHistoryStep(std::optional<bool> (GridHistory::*take)(Grid&, GameMark*));
  void SetSolveAllowed(bool allowed);
  void StartClock(const GameFacts& facts);
  void StopClock();
  GameMark Mark() const;
  void BringBackGame(const GameMark& mark);
  void EndGame();
  void CountEnding(bool alone, std::int64_t seconds);
  void TakeHelp();
  std::optional<DigitGrid> Solution() const;
  void SetHold(GameClock::Hold hold, bool on) { clock_.Set(hold, on, now_()); }
  void Notify(GameChanges changes);

  GameWindow& window_;
  SteadyMilliseconds now_;
  std::unique_ptr<Services> services_;
  mutable std::vector<GameObserver*> observers_;

  Grid grid_;
  std::bitset<kCellCount> typed_;  // typed cells, which the grid does not mark
  bool solveAllowed_ = false;
  GridHistory history_;
  bool searchLive_ = false;
  std::uint64_t stopRequests_ = 0;
  bool searchStopped_ = false;  // the search that just returned was stopped: no step

  GameClock clock_;
  std::uint32_t puzzleNumber_ = 0;  // one more for each puzzle the clock starts on
  std::optional<Level> level_;      // of a new puzzle from the Puzzle menu
  bool helped_ = false;             // the computer solved it, a hint told a digit, mistakes shown
  std::uint32_t countedPuzzle_ = 0;  // the puzzle whose ending the statistics hold
  bool todaysPlay_ = false;
  bool showMistakes_ = false;
  mutable std::optional<std::pair<DigitGrid, std::optional<DigitGrid>>> solution_;  // givens, their solution
  bool removeMarks_ = true;
  std::optional<Hint> hint_;
  std::optional<SavedGame> kept_;
  Statistics statistics_;
};

}  // namespace quilvane
