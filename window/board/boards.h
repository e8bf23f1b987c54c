// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Boards: the two views of the game in one window, and the switch between them.

#include <QWidget>

class QLabel;
class QMainWindow;
class QVBoxLayout;

namespace quilvane {

class ClassicBoard;
class ClockLabel;
class FinishCard;
class Game;
class PlayerBoard;

enum class Board { Classic, Player };

// The window's central widget: the classic board, and the player's board
// with its clock and side panel; one shows at a time. The classic board
// keeps its one size; the player's board grows with the window, which
// remembers its size and never starts larger than the screen. The choice is
// kept in the settings.
class Boards : public QWidget {
 public:
  Boards(Game& game, QMainWindow* window);

  ClassicBoard* classic() const { return classic_; }
  PlayerBoard* player() const { return player_; }
  FinishCard* finishCard() const { return finishCard_; }
  Board shown() const { return shown_; }
  static Board Saved();

  void Show(Board board);
  // After RESET the introduction texts are gone for the rest of the run.
  void HideIntroduction();
  void FocusFirstCell();
  // Before the window closes: the player's board's size is kept.
  void SavePlayerSize();
  // Puts the window in the centre of the available area of its screen,
  // never past its edges.
  void CentreOnScreen();

 private:
  QWidget* CreatePlayerPage(Game& game);
  void MoveControlsToPlayerPage();
  void MoveControlsToClassicPage();
  void FitWindowToBoard();
  void KeepOnScreen();

  QMainWindow* window_;
  ClassicBoard* classic_;
  QWidget* playerPage_ = nullptr;
  PlayerBoard* player_ = nullptr;
  FinishCard* finishCard_ = nullptr;
  ClockLabel* clock_ = nullptr;
  QLabel* playerInfo_ = nullptr;
  QVBoxLayout* playerButtons_ = nullptr;
  Board shown_ = Board::Classic;
};

}  // namespace quilvane
