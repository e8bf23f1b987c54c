// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Rings over the classic board's cells for the hint on show.

#include <QWidget>
#include <array>

#include "board/hint_figure.h"
#include "game/game.h"

namespace quilvane {

class CellBox;

// Draws the game's hint over the grid (hint_figure.h): the pattern and the
// cell the hint fills in one colour, the cells that lose a candidate in
// another, a chain's cells numbered in the order it is read. The cells
// themselves are not touched, so their text keeps its colours and contrast.
class HintHighlight : public QWidget, public GameObserver {
 public:
  // grid: the frame that holds the cells, which the rings are drawn over.
  HintHighlight(const Game& game, const std::array<CellBox*, kCellCount>& cells, QWidget* grid);
  ~HintHighlight() override;

  void GameChanged(GameChanges changes) override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const Game& game_;
  std::array<CellBox*, kCellCount> cells_;
  HintFigure figure_;
};

}  // namespace quilvane
