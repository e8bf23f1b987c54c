// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// FmSudoku, the main window.

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>
#include <variant>

#include "game/game_time.h"
#include "game/statistics.h"
#include "grid/grid_model.h"
#include "history/grid_history.h"
#include "pictures/picture_reading.h"
#include "puzzle_text/puzzle_reading.h"
#include "solving/puzzle_generator.h"

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QVBoxLayout;

namespace quilvane {

class Autosave;
class CellBox;
class ClockLabel;
class GridView;
class HintHighlight;
class NewPuzzleMaker;
class PlayerBoard;
class QtWindowServices;
class SearchRunner;
class SolutionCounter;
class StatusLine;

// The one window. Its client area holds the 81 cells, five command buttons
// and the information text; a menu bar above and a status line below hold
// what goes beyond them. It routes events to the puzzle logic, which owns the
// grid, and draws the grid; the rules live in the logic. Its controls carry
// their names as object names ("V(0)".."V(80)", "cdSolve", "lbInfo", ...).
class FmSudoku : public QMainWindow {
  Q_OBJECT

 public:
  explicit FmSudoku(QWidget* parent = nullptr);
  ~FmSudoku() override;

  // The two views of the grid.
  enum class Board { Classic, Player };

  // Puts the window in the centre of the available area of the screen it
  // will show on, never past its edges.
  void CentreOnScreen();
  // The puzzle named on the command line: a file, or the puzzle itself as
  // text. A problem is shown in a message box and on standard error.
  void OpenArgument(const QString& argument);

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The client area's controls (fm_sudoku_controls.cpp).
  QWidget* CreateClientArea();
  void CreateInfoAndFrame(QWidget* client);
  void CreateCells();
  void CreateButtons(QWidget* client);
  void SetTabOrder();

  void CreateMenus();
  QMenu* CreateEditMenu();
  QMenu* CreateSearchMenu();
  QMenu* CreateHelpMenu();
  void ShowHint();
  void ShowHelp(const QString& title, const QString& text);

  // Puzzles in and out (fm_sudoku_puzzles.cpp).
  QMenu* CreatePuzzleMenu();
  void NewPuzzle(Level level);
  void NewPuzzleMade(const DigitGrid& puzzle, Level level);
  void OpenPuzzle();
  void OpenPicture();
  void SavePuzzle();
  void CopyPuzzle();
  void PastePuzzle();
  void OpenFile(const QString& path, const QString& step = "Open Puzzle", bool fromCommandLine = false);
  void TakeText(const QByteArray& bytes, const QString& source, const QString& lead, const QString& step,
                bool fromCommandLine);
  void TakePuzzles(const std::variant<PuzzleText, QString>& read, const QString& lead, const QString& step,
                   bool fromCommandLine);
  void TakePicture(const pictures::PictureReading& reading, const QString& lead, bool fromCommandLine);
  // step names the change for Undo; facts carry a saved game's clock and level.
  void LoadCells(const PuzzleCells& cells, const QString& lead, const QString& step, const GameFacts& facts = {});
  void ShowProblem(const QString& text, bool fromCommandLine);
  void ConnectEvents();
  void Load();

  // The player's board, and the switch between the boards (fm_sudoku_boards.cpp).
  QWidget* CreateBoards();
  QWidget* CreatePlayerPage();
  static Board SavedBoard();
  QMenu* CreateViewMenu();
  void AddHighlightToggles(QMenu* menu);
  void ShowBoard(Board board);
  void MoveControlsToPlayerPage();
  void MoveControlsToClassicPage();
  void FitWindowToBoard();
  void KeepOnScreen();
  void SavePlayerSize();
  void FocusFirstCell();
  void ConnectPlayerBoard();
  void PlayerDigitTyped(int index, int digit);
  void PlayerClearAsked(int index);
  void PlayerMarkToggled(int index, int digit);

  void ValidateClicked();
  void SolveClicked();
  void TestClicked();
  void ResetClicked();
  void CellCharacterTyped(int index, char32_t code);
  void CellDoubleClicked(int index);
  void ResetGrid();

  // How a change meets a search under way: a command stops it; the player's
  // own edits in the cells (typing, double clicks) leave it running.
  enum class GridChange { Command, Edit };
  // The one way the grid changes: a command stops a search under way and
  // takes its tries back, forgets a count under way and what the status line
  // said of the old grid; then the change runs, becomes an undo step named
  // `step` (none when empty or when it changed nothing), the game is kept
  // soon after, and the cells are drawn again. True when a search was stopped.
  bool ChangeGrid(const QString& step, const std::function<void()>& change, GridChange kind = GridChange::Command);

  // The game: undo, the clock, the kept game and statistics (fm_sudoku_game.cpp).
  void RecordStep(const QString& step, const GridState& before);
  void Undo();
  void Redo();
  void TakeHistoryStep(std::optional<bool> (GridHistory::*take)(Grid&, GameMark*));
  void ShowUndoNames();
  void TogglePause(bool paused);
  void StartClock(std::int64_t seconds, std::optional<Level> level);
  void StopClock();
  GameMark GameNow() const;
  void BringBackGame(const GameMark& game);
  void CreateAutosave();
  void OfferKeptGame();
  void ResumeLastGame();
  void ResumeOnPlayersBoard();
  std::optional<std::string> GameToKeep() const;
  GameFacts CurrentFacts() const;
  void ShowStatisticsDialog();
  void CountSolvedPuzzle();

  std::array<CellBox*, kCellCount> V{};
  QLabel* lbInfo = nullptr;
  QFrame* Frame1 = nullptr;
  QPushButton* cdReset = nullptr;
  QPushButton* cdValidate = nullptr;
  QPushButton* CdTest = nullptr;
  QPushButton* cdSolve = nullptr;
  QPushButton* cdQuit = nullptr;
  StatusLine* status_ = nullptr;
  HintHighlight* highlight_ = nullptr;
  SolutionCounter* counter_ = nullptr;
  NewPuzzleMaker* maker_ = nullptr;
  QAction* undoItem_ = nullptr;
  QAction* redoItem_ = nullptr;
  QAction* pauseItem_ = nullptr;
  QAction* resumeItem_ = nullptr;
  Autosave* autosave_ = nullptr;

  Board board_ = Board::Classic;
  QWidget* classicPage_ = nullptr;
  QWidget* playerPage_ = nullptr;
  QVBoxLayout* playerSide_ = nullptr;
  PlayerBoard* playerBoard_ = nullptr;
  ClockLabel* clock_ = nullptr;
  QAction* removeMarks_ = nullptr;
  QAction* markingMode_ = nullptr;

  Grid grid_;
  std::unique_ptr<GridView> view_;
  std::unique_ptr<SearchRunner> search_;
  std::unique_ptr<QtWindowServices> services_;

  GridHistory history_;
  bool searchStopped_ = false;        // the search that just returned was stopped: no step
  GameTime time_;
  std::uint32_t puzzleNumber_ = 0;    // one more for each puzzle the clock starts on
  std::optional<Level> level_;        // of a new puzzle from the Puzzle menu
  bool assisted_ = false;             // the computer solved it: no best time
  std::optional<SavedGame> keptGame_;  // the last session's game, until resumed
  Statistics statistics_;
};

}  // namespace quilvane
