// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The game: each command as one change of the grid, undo, the clock, help and the kept game.

#include "game/game.h"

#include <algorithm>
#include <chrono>
#include <utility>

#include "commands/cell_editing.h"
#include "commands/grid_reset.h"
#include "commands/player_editing.h"
#include "commands/solution_check.h"
#include "commands/validation.h"
#include "grid_exchange.h"
#include "hints/hint.h"
#include "marks/marks.h"
#include "solving/solution_count.h"
#include "text/translation.h"

namespace quilvane {

std::int64_t SteadyNowMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// What the puzzle's commands ask of a window: the game keeps whether
// COMPUTER SOLUTION is available, and hands the rest to the window.
class Game::Services : public WindowServices {
 public:
  explicit Services(Game& game) : game_(game) {}

  using WindowServices::ShowMessage;
  void ShowMessage(std::string_view prompt, MessageIcon icon, std::string_view title) override {
    game_.PublishCells();  // the box judges what the user can see behind it
    game_.window_.ShowMessage(prompt, icon, title);
  }
  void SetCdSolveEnabled(bool enabled) override { game_.SetSolveAllowed(enabled); }
  void FocusCdReset() override { game_.window_.FocusCdReset(); }
  bool ProcessEvents() override {
    const std::uint64_t stopsBefore = game_.stopRequests_;
    game_.window_.SearchTurn();
    return game_.stopRequests_ == stopsBefore;
  }

 private:
  Game& game_;
};

Game::Game(GameWindow& window, SteadyMilliseconds now)
    : window_(window), now_(std::move(now)), services_(std::make_unique<Services>(*this)) {
  SetHold(GameClock::Hold::Inactive, true);  // until the window says it is active
}

Game::~Game() = default;

void Game::AddObserver(GameObserver* observer) const { observers_.push_back(observer); }

void Game::RemoveObserver(GameObserver* observer) const { std::erase(observers_, observer); }

void Game::Notify(GameChanges changes) {
  for (GameObserver* observer : observers_) observer->GameChanged(changes);
}

void Game::PublishCells() {
  std::bitset<kCellCount> changed = grid_.TakeChanges() | std::exchange(typed_, {});
  if (changed.none()) return;
  for (GameObserver* observer : observers_) observer->CellsChanged(changed);
}

bool Game::ChangeGrid(std::string_view step, const std::function<void()>& change, ChangeKind kind) {
  bool stopped = false;
  if (kind == ChangeKind::Command) {
    stopped = StopSearchAndTakeBackTries();
    PutAwayHint();  // it was about the grid as it stood
    for (GameObserver* observer : observers_) observer->CommandStarting();
  }
  const GridState before = StateOf(grid_, solveAllowed_, Mark());
  const std::uint64_t historyBefore = history_.Changes();
  searchStopped_ = false;
  change();
  // Ended before the step is recorded, so that Redo brings the ending back.
  if (todaysPlay_ && IsSolvedGrid(grid_)) EndGame();
  // A stopped search leaves no step. One that ended by itself takes in the
  // player's edits made while it ran; a command run meanwhile stopped it.
  const bool nested = history_.Changes() != historyBefore;
  const bool ownStep =
      !step.empty() && !searchStopped_ && (!nested || history_.ForgetStepsSince(historyBefore));
  if (ownStep) RecordStep(step, before);
  searchStopped_ = false;
  PublishCells();
  return stopped;
}

void Game::RecordStep(std::string_view step, const GridState& before) {
  if (history_.Record(std::string(step), before, StateOf(grid_, solveAllowed_, Mark()))) {
    Notify(GameChange::Steps);
  }
}

void Game::SetSolveAllowed(bool allowed) {
  if (allowed == solveAllowed_) return;
  solveAllowed_ = allowed;
  Notify(GameChange::SolveAllowed);
}

bool Game::StopSearch() {
  const bool wasLive = searchLive_;
  searchLive_ = false;
  ++stopRequests_;
  if (wasLive) {
    for (GameObserver* observer : observers_) observer->SearchStopped();
  }
  return wasLive;
}

// The command that stops a search works on the player's puzzle, not on its tries.
bool Game::StopSearchAndTakeBackTries() {
  if (searchLive_) TakeBackTries(grid_);
  return StopSearch();
}

bool Game::StopForCommand() { return ChangeGrid({}, [] {}); }

bool Game::Validate() {
  if (Paused()) return false;
  bool valid = false;
  ChangeGrid(QUILVANE_TR_NOOP("Undo", "Validate"), [this, &valid] {
    valid = RunValidateCommand(grid_, *services_);
    if (valid && Finished()) StartClock({});
  });
  return valid;
}

SearchEnd Game::Solve() {
  SearchEnd end = SearchEnd::Rejected;
  if (Paused()) return end;
  ChangeGrid(QUILVANE_TR_NOOP("Undo", "Computer Solution"), [this, &end] {
    // A search started from a turn of another's has the stage to itself;
    // the one it interrupted was stopped by then.
    const bool outerLive = std::exchange(searchLive_, true);
    SetHold(GameClock::Hold::Search, true);
    end = RunSolveCommand(grid_, *services_);
    SetHold(GameClock::Hold::Search, false);
    searchLive_ = outerLive;
    searchStopped_ = end == SearchEnd::Stopped;
    if (end == SearchEnd::Solved && !Finished()) {
      helped_ = true;
      CountEnding(false, Seconds());
      StopClock();
    }
  });
  return end;
}

bool Game::TestSolution() {
  if (Paused()) return false;
  const bool passed = RunTestCommand(grid_, *services_);
  if (passed) EndGame();
  PublishCells();
  return passed;
}

bool Game::Reset() {
  if (Paused()) return false;
  return ChangeGrid(QUILVANE_TR_NOOP("Undo", "RESET"), [this] {
    ClearGrid(grid_, *services_);
    ++puzzleNumber_;  // the game is over; undoing RESET brings it back
    StopClock();
  });
}

void Game::TakeTypedText(int index, std::string_view text) {
  ChangeGrid(QUILVANE_TR_NOOP("Undo", "Typing"), [&] {
    grid_.TakeTypedText(index, text);
    typed_.set(index);
  }, ChangeKind::Edit);
}

void Game::WarnAboutTypedCharacter(char32_t code) { quilvane::WarnAboutTypedCharacter(*services_, code); }

void Game::ToggleTemporaryNumber(int index) {
  if (Paused()) return;
  ChangeGrid(QUILVANE_TR_NOOP("Undo", "Temporary Number"), [this, index] { quilvane::ToggleTemporaryNumber(grid_, index); },
             ChangeKind::Edit);
}

void Game::PlaceDigit(int index, int digit) {
  if (!MayChange(index) || Paused()) return;
  ChangeGrid(QUILVANE_TR_NOOP("Undo", "Typing"), [&] { quilvane::PlaceDigit(grid_, index, digit, removeMarks_); });
}

void Game::ClearCell(int index) {
  if (!MayChange(index) || Paused()) return;
  ChangeGrid(QUILVANE_TR_NOOP("Undo", "Clearing"), [&] { quilvane::ClearCell(grid_, index); });
}

bool Game::MayMark(int index) const { return MayChange(index) && MarksOf(grid_[index]).has_value(); }

std::array<int, 9> Game::DigitsToPlace() const { return quilvane::DigitsToPlace(grid_); }

void Game::ToggleMark(int index, int digit) {
  if (!MayMark(index) || Paused()) return;
  ChangeGrid(QUILVANE_TR_NOOP("Undo", "Marking"), [&] { quilvane::ToggleMark(grid_, index, digit); });
}

void Game::FillInAllMarks() {
  if (Paused()) return;
  ChangeGrid(QUILVANE_TR_NOOP("Undo", "Fill In All Marks"), [this] { quilvane::FillInAllMarks(grid_); });
}

void Game::Undo() { TakeHistoryStep(&GridHistory::Undo); }
void Game::Redo() { TakeHistoryStep(&GridHistory::Redo); }

// Like any command, an undo stops a search first and takes its tries back.
// Within one puzzle the clock runs on, but a step back before its ending
// opens the game again, and one forward ends it again.
void Game::TakeHistoryStep(std::optional<bool> (GridHistory::*take)(Grid&, GameMark*)) {
  if (Paused()) return;
  std::optional<bool> solveAllowed;
  GameMark mark;
  bool puzzleBack = false;
  ChangeGrid({}, [&] {
    solveAllowed = (history_.*take)(grid_, &mark);
    if (!solveAllowed) return;
    puzzleBack = mark.puzzle != puzzleNumber_;
    if (puzzleBack) return BringBackGame(mark);
    if (mark.finished == Finished()) return;
    SetHold(GameClock::Hold::Finished, mark.finished);
    Notify(GameChange::Clock);
  });
  if (!solveAllowed) return;
  SetSolveAllowed(*solveAllowed);
  if (puzzleBack) Notify(GameChange::Puzzle);
  Notify(GameChange::Steps);
}

bool Game::Load(const PuzzleCells& cells, const GameFacts& facts, std::string_view step) {
  bool valid = false;
  ChangeGrid(step, [&] {
    valid = LoadPuzzle(grid_, *services_, cells);
    StartClock(facts);  // inside, so that Redo finds the new game
  });
  return valid;
}

bool Game::StartNewPuzzle(const DigitGrid& puzzle, Level level) {
  const bool valid = Load(CellsOfGivens(puzzle), GameFacts{0, LevelWord(level)}, QUILVANE_TR_NOOP("Undo", "New Puzzle"));
  statistics_.Played(level);
  Notify(GameChange::Statistics);
  return valid;
}

std::bitset<kCellCount> Game::Repeats() const { return RepeatedEntries(grid_); }

PuzzleCells Game::Cells() const { return CellsOfGrid(grid_); }
PuzzleCells Game::Puzzle() const { return PuzzleOfGrid(grid_); }
std::optional<DigitGrid> Game::GivenDigits() const { return quilvane::GivenDigits(grid_); }
bool Game::HasGame() const { return CellsOfGame(grid_).has_value(); }

GameFacts Game::Facts() const {
  return GameFacts{Seconds(), level_ ? LevelWord(*level_) : std::string(), helped_};
}

std::optional<std::string> Game::GameToKeep() const {
  const std::optional<PuzzleCells> cells = CellsOfGame(grid_);
  if (!cells) return std::nullopt;
  return WritePuzzleFile(*cells, Facts());
}

void Game::OfferKeptGame(std::optional<SavedGame> game) {
  kept_ = std::move(game);
  Notify(GameChange::KeptGame);
}

std::optional<SavedGame> Game::TakeKeptGame() {
  std::optional<SavedGame> game = std::exchange(kept_, std::nullopt);
  if (game) Notify(GameChange::KeptGame);
  return game;
}

// Judges the grid as shown, also during a search, and changes nothing.
const Hint& Game::ShowHint() {
  static const Hint kPaused = [] {
    Hint hint;
    hint.text = Tr("Game", "The game is paused: press P to go on");
    return hint;
  }();
  if (Paused()) return kPaused;
  PublishCells();
  hint_ = FindHint(HintGridOf(grid_));
  if (hint_->reveals) TakeHelp();
  Notify(GameChange::Hint);
  return *hint_;
}

std::optional<Hint> Game::ApplyHint() {
  if (Paused()) return std::nullopt;
  const Hint hint = ShowHint();
  PutAwayHint();
  bool applied = false;
  ChangeGrid(QUILVANE_TR_NOOP("Undo", "Apply Hint"), [&] { applied = quilvane::ApplyHint(grid_, hint); });
  if (!applied) return std::nullopt;
  return hint;
}

void Game::PutAwayHint() {
  if (!hint_) return;
  hint_.reset();
  Notify(GameChange::Hint);
}

void Game::SetPaused(bool on) {
  if (on == Paused() || (on && !todaysPlay_)) return;
  SetHold(GameClock::Hold::Paused, on);
  if (on) hint_.reset();  // nothing of the puzzle shows while paused
  Notify(GameChanges(GameChange::Clock) | GameChange::Hint);
}

void Game::SetWindowActive(bool active) { SetHold(GameClock::Hold::Inactive, !active); }

void Game::SetTodaysPlay(bool on) {
  todaysPlay_ = on;
  if (!on) SetPaused(false);
  Notify(GameChange::Clock);
}

// A new, opened or resumed puzzle: the clock counts on from its saved time,
// with the help it had; mistakes are shown only when asked for again.
void Game::StartClock(const GameFacts& facts) {
  ++puzzleNumber_;
  clock_.Restart(facts.seconds, now_());
  SetHold(GameClock::Hold::Finished, false);
  SetHold(GameClock::Hold::Paused, false);  // a new game starts in view
  level_ = LevelOfWord(facts.level);
  helped_ = facts.helped;
  showMistakes_ = false;
  Notify(GameChange::Clock);
}

void Game::StopClock() {
  SetHold(GameClock::Hold::Finished, true);
  Notify(GameChange::Clock);
}

GameMark Game::Mark() const {
  return GameMark{puzzleNumber_, Seconds(), static_cast<std::int8_t>(level_ ? static_cast<int>(*level_) : -1),
                  helped_, Finished()};
}

// An undo or redo that changed the puzzle: its clock, level and help come back as they were.
void Game::BringBackGame(const GameMark& mark) {
  puzzleNumber_ = mark.puzzle;
  clock_.Restart(mark.seconds, now_());
  SetHold(GameClock::Hold::Finished, mark.finished);
  level_ = mark.level >= 0 ? std::optional(static_cast<Level>(mark.level)) : std::nullopt;
  helped_ = mark.assisted;
  Notify(GameChange::Clock);
}

// A solved puzzle ends the game, once: the clock stops, and a new one from
// the Puzzle menu counts under its level, with no best time after help.
void Game::EndGame() {
  if (Finished()) return;
  const std::int64_t seconds = Seconds();
  StopClock();
  for (GameObserver* observer : observers_) observer->PuzzleSolved(seconds);
  CountEnding(!helped_, seconds);
}

// Each puzzle's ending counts once, whatever undo and redo do after it.
void Game::CountEnding(bool alone, std::int64_t seconds) {
  if (!level_ || countedPuzzle_ == puzzleNumber_) return;
  countedPuzzle_ = puzzleNumber_;
  if (alone) statistics_.Solved(*level_, seconds); else statistics_.EndedWithHelp(*level_);
  Notify(GameChange::Statistics);
}

// Help marks the game under way; a finished one keeps what it earned.
void Game::TakeHelp() {
  if (Finished() || helped_) return;
  helped_ = true;
  Notify(GameChange::Clock);
}

// Worked out once for each puzzle the grid holds.
std::optional<DigitGrid> Game::Solution() const {
  const std::optional<DigitGrid> givens = quilvane::GivenDigits(grid_);
  if (!givens) return std::nullopt;
  if (!solution_ || solution_->first != *givens) {
    DigitGrid solution{};
    const bool one = CountSolutions(*givens, &solution) == SolutionCount::One;
    solution_.emplace(*givens, one ? std::optional(solution) : std::nullopt);
  }
  return solution_->second;
}

std::bitset<kCellCount> Game::Mistakes() const {
  std::bitset<kCellCount> wrong;
  const std::optional<DigitGrid> solution = Solution();
  if (!solution) return wrong;
  for (int index = 0; index < kCellCount; ++index) {
    const Cell& cell = grid_[index];
    wrong[index] = cell.enabled && HoldsEntry(cell) && EntryDigit(cell) != (*solution)[index];
  }
  return wrong;
}

void Game::SetShowMistakes(bool on) {
  if (on == showMistakes_ || Paused()) return;
  showMistakes_ = on;
  if (on) TakeHelp();
  Notify(GameChange::Clock);
}

std::optional<int> Game::CheckMistakes() {
  if (Paused() || !Solution()) return std::nullopt;
  TakeHelp();
  return static_cast<int>(Mistakes().count());
}

}  // namespace quilvane
