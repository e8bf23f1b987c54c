// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// ClassicBoard: the original client area, its 81 cells, five buttons and information text.

#include <QWidget>
#include <array>
#include <memory>

#include "grid/grid_model.h"

class QFrame;
class QLabel;
class QPushButton;

namespace quilvane {

class CellBox;
class Game;
class GridView;
class HintHighlight;

// The client area as it has always looked, each control under its own name
// ("V(0)".."V(80)", "lbInfo", "Frame1", "cdReset", ...). It shows the game:
// the cells follow the grid and the rings follow the hint on show. The
// buttons and the information text are lent to the player's board while
// that board is shown.
class ClassicBoard : public QWidget {
 public:
  ClassicBoard(Game& game, QWidget* parent);
  ~ClassicBoard() override;

  // Keyboard order: the cells, then COMPUTER SOLUTION, RESET, QUIT,
  // VALIDATE THE GRID and TEST YOUR SOLUTION.
  void SetTabOrder();
  // The first cell that can take the focus.
  void FocusFirstCell();

  std::array<CellBox*, kCellCount> V{};
  QLabel* lbInfo = nullptr;
  QFrame* Frame1 = nullptr;
  QPushButton* cdReset = nullptr;
  QPushButton* cdValidate = nullptr;
  QPushButton* CdTest = nullptr;
  QPushButton* cdSolve = nullptr;
  QPushButton* cdQuit = nullptr;

 private:
  void CreateInfoAndFrame();
  void CreateCells();
  void CreateButtons();

  std::unique_ptr<GridView> view_;
  HintHighlight* highlight_ = nullptr;
};

}  // namespace quilvane
