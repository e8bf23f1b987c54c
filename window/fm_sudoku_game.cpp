// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// FmSudoku's game: the Edit menu's undo, redo and pause, the clock, the kept game and the statistics.

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPushButton>

#include "board/grid_view.h"
#include "board/player_board.h"
#include "fm_sudoku.h"
#include "game/autosave.h"
#include "game/clock_label.h"
#include "game/game_files.h"
#include "game/statistics_dialog.h"
#include "grid_exchange.h"
#include "marks/marks.h"
#include "status/status_line.h"
#include "toolkit/qt_text.h"

namespace quilvane {

QMenu* FmSudoku::CreateEditMenu() {
  auto* menu = new QMenu("&Edit", this);
  undoItem_ = menu->addAction("&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), this, &FmSudoku::Undo);
  redoItem_ = menu->addAction("&Redo", this, &FmSudoku::Redo);
  redoItem_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  menu->addSeparator();
  menu->addAction("&Fill In All Marks", this,
                  [this] { ChangeGrid("Fill In All Marks", [this] { FillInAllMarks(grid_); }); });
  menu->addSeparator();
  // P pauses on the player's board only; the classic cells take every key.
  pauseItem_ = menu->addAction("&Pause (P)");
  pauseItem_->setCheckable(true);
  connect(pauseItem_, &QAction::toggled, this, &FmSudoku::TogglePause);
  ShowUndoNames();
  return menu;
}

void FmSudoku::RecordStep(const QString& step, const GridState& before) {
  if (!history_.Record(step.toStdString(), before, StateOf(grid_, cdSolve->isEnabled(), GameNow()))) return;
  ShowUndoNames();
  autosave_->Changed();
}

void FmSudoku::Undo() { TakeHistoryStep(&GridHistory::Undo); }
void FmSudoku::Redo() { TakeHistoryStep(&GridHistory::Redo); }

// Like any command, an undo stops a search first and takes its tries back.
void FmSudoku::TakeHistoryStep(std::optional<bool> (GridHistory::*take)(Grid&, GameMark*)) {
  std::optional<bool> solveEnabled;
  GameMark game;
  ChangeGrid({}, [&] { solveEnabled = (history_.*take)(grid_, &game); });
  if (!solveEnabled) return;
  cdSolve->setEnabled(*solveEnabled);
  if (game.puzzle != puzzleNumber_) BringBackGame(game);
  ShowUndoNames();
  autosave_->Changed();
}

void FmSudoku::ShowUndoNames() {
  const std::optional<std::string> undo = history_.UndoName(), redo = history_.RedoName();
  undoItem_->setText(undo ? "&Undo " + ToQString(*undo) : QStringLiteral("&Undo"));
  undoItem_->setEnabled(undo.has_value());
  redoItem_->setText(redo ? "&Redo " + ToQString(*redo) : QStringLiteral("&Redo"));
  redoItem_->setEnabled(redo.has_value());
}

void FmSudoku::TogglePause(bool paused) {
  time_.Set(GameTime::Hold::Paused, paused);
  playerBoard_->SetPaused(paused);
  clock_->Refresh();
}

// A new, opened or resumed puzzle: the clock counts on from its saved time.
void FmSudoku::StartClock(std::int64_t seconds, std::optional<Level> level) {
  ++puzzleNumber_;
  time_.Restart(seconds);
  time_.Set(GameTime::Hold::Finished, false);
  level_ = level;
  assisted_ = false;
  pauseItem_->setChecked(false);  // a new game starts in view
  clock_->Refresh();
}

void FmSudoku::StopClock() { time_.Set(GameTime::Hold::Finished, true); }

GameMark FmSudoku::GameNow() const {
  return GameMark{puzzleNumber_, time_.Seconds(), static_cast<std::int8_t>(level_ ? static_cast<int>(*level_) : -1),
                  assisted_, time_.Holds(GameTime::Hold::Finished)};
}

// An undo or redo that changed the puzzle: its clock, level and help come back as they were.
void FmSudoku::BringBackGame(const GameMark& game) {
  puzzleNumber_ = game.puzzle;
  time_.Restart(game.seconds);
  time_.Set(GameTime::Hold::Finished, game.finished);
  level_ = game.level >= 0 ? std::optional(static_cast<Level>(game.level)) : std::nullopt;
  assisted_ = game.assisted;
  clock_->Refresh();
}

void FmSudoku::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) time_.Set(GameTime::Hold::Inactive, !isActiveWindow());
  QMainWindow::changeEvent(event);
}

void FmSudoku::CreateAutosave() {
  time_.Set(GameTime::Hold::Inactive, true);
  autosave_ = new Autosave([this] { return GameToKeep(); },
                           [this](const QString& problem) { status_->Say("The game could not be kept: " + problem); },
                           this);
  const StatisticsRead read = ReadKeptStatistics();
  statistics_ = read.statistics;
  if (!read.problem.isEmpty()) status_->Say(read.problem);
}

std::optional<std::string> FmSudoku::GameToKeep() const {
  const std::optional<PuzzleCells> cells = CellsOfGame(grid_);
  if (!cells) return std::nullopt;
  return WritePuzzleFile(*cells, CurrentFacts());
}

GameFacts FmSudoku::CurrentFacts() const {
  return GameFacts{time_.Seconds(), level_ ? LevelWord(*level_) : std::string()};
}

// The classic board starts as always; the last game waits in the Puzzle menu.
void FmSudoku::OfferKeptGame() {
  KeptGameRead read = ReadKeptGame();
  keptGame_ = std::move(read.game);
  resumeItem_->setEnabled(keptGame_.has_value());
  if (!read.problem.isEmpty()) return status_->Say(read.problem);
  if (!keptGame_) return;
  if (board_ == Board::Player) return ResumeLastGame();
  status_->Say("Your last game is kept: Puzzle > Resume Last Game (Ctrl+R) brings it back.");
}

// The player's board carries on with the kept game as soon as it is shown,
// unless the player has started something else meanwhile.
void FmSudoku::ResumeOnPlayersBoard() {
  if (keptGame_ && !CellsOfGame(grid_)) ResumeLastGame();
}

void FmSudoku::ResumeLastGame() {
  if (!keptGame_) return;
  const SavedGame game = *std::exchange(keptGame_, std::nullopt);
  resumeItem_->setEnabled(false);
  LoadCells(game.cells, "Resumed your last game.", "Resume Last Game", game.facts);
}

void FmSudoku::ShowStatisticsDialog() {
  ShowStatistics(statistics_, this);
  activateWindow();
}

// A puzzle solved by the player alone stops the clock, once; a new one from
// the Puzzle menu counts under its level.
void FmSudoku::CountSolvedPuzzle() {
  if (assisted_ || time_.Holds(GameTime::Hold::Finished)) return;
  const std::int64_t seconds = time_.Seconds();
  StopClock();
  clock_->Refresh();
  QString problem;
  if (level_) {
    statistics_.Solved(*level_, seconds);
    problem = KeepStatistics(statistics_);
  }
  status_->Say(problem.isEmpty() ? QStringLiteral("Solved in %1.").arg(ToQString(ClockText(seconds))) : problem);
}

}  // namespace quilvane
