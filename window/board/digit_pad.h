// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// DigitPad: the player's board played by mouse alone, as phone and web Sudoku are.

#include <QWidget>
#include <array>

#include "game/game.h"

class QBoxLayout;
class QToolButton;

namespace quilvane {

class PlayerBoard;

// A row of buttons below the player's board: the digits 1 to 9, each with
// how many are still to place (greyed when none is), Clear, and Marks, the
// board's marking mode. A click does to the selected cell what typing does;
// the buttons never take the focus, so the board keeps it. The whole pad is
// greyed while the game is paused.
class DigitPad : public QWidget, public GameObserver {
 public:
  DigitPad(Game& game, PlayerBoard* board, QWidget* parent);
  ~DigitPad() override;

 private:
  void CellsChanged(const std::bitset<kCellCount>& cells) override;
  void GameChanged(GameChanges changes) override;
  QToolButton* AddButton(QBoxLayout* row, QToolButton* button, const QString& name);
  void ShowCounts();

  Game& game_;
  PlayerBoard* board_;
  std::array<QToolButton*, 9> digits_{};
  QToolButton* marks_ = nullptr;
};

}  // namespace quilvane
