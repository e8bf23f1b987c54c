// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// FmSudoku, the main window.

#include <QMainWindow>
#include <memory>

#include "board/boards.h"
#include "game/game.h"

namespace quilvane {

class Autosave;
class HintActions;
class PuzzleExchange;
class QtGameWindow;
class SearchRunner;
class SolutionCounter;
class StatusLine;

// The one window. It builds the two boards (the classic client area with its
// 81 cells, five command buttons and information text; the player's board),
// a menu bar above them and a status line below, wires them to the game and
// follows it. The game owns the grid and every rule of play; the window
// shows it, hands it the user's commands, and does what only a window can:
// message boxes, pacing the search, reading files beside the event loop.
class FmSudoku : public QMainWindow, private GameObserver {
  Q_OBJECT

 public:
  explicit FmSudoku(QWidget* parent = nullptr);
  ~FmSudoku() override;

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
  void CreateMenus();
  QMenu* CreateSearchMenu();
  QMenu* CreateHelpMenu();
  void ConnectEvents();
  void Load();
  void ShowBoard(Board board);

  void ValidateClicked();
  void SolveClicked();
  void TestClicked();
  void ResetClicked();
  void ShowHint();
  void AddShowMistakes(QMenu* view);
  void ShowHelp(const QString& title, const QString& text);
  void ShowStatisticsDialog();

  void ReadKeptFiles();
  void OfferKeptGame();
  void ResumeOnPlayersBoard();

  // Following the game.
  void GameChanged(GameChanges changes) override;
  void FollowClock();
  void SayVerdictOfThePuzzleBack();
  void CommandStarting() override;
  void SearchStopped() override;
  void PuzzleSolved(std::int64_t seconds) override;

  std::unique_ptr<QtGameWindow> gameWindow_;
  std::unique_ptr<Game> game_;
  Boards* boards_ = nullptr;
  StatusLine* status_ = nullptr;
  SolutionCounter* counter_ = nullptr;
  std::unique_ptr<SearchRunner> search_;
  PuzzleExchange* exchange_ = nullptr;
  Autosave* autosave_ = nullptr;
  QAction* showMistakes_ = nullptr;
  QAction* hintItem_ = nullptr;
  HintActions* hintActions_ = nullptr;
};

}  // namespace quilvane
