// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Draws the player's board: cell backgrounds, numbers, marks, lines and rings.

#include <QPalette>
#include <QRectF>
#include <bitset>
#include <optional>

#include "grid/grid_model.h"
#include "hints/hint_types.h"

class QPainter;

namespace quilvane {

// Which live highlights the player wants.
struct Highlights {
  bool units = true;    // the selected cell's row, column and box
  bool digit = true;    // every cell, and every mark, with the selected digit
  bool repeats = true;  // repeated numbers in red
};

// Everything a paint of the board depends on.
struct BoardScene {
  const Grid& grid;
  QRectF square;  // the grid's outer square, in widget pixels
  int selected = 0;
  bool focused = false;
  bool markingMode = false;
  Highlights highlights;
  const std::optional<Hint>& hint;  // the hint on show, if any
  std::bitset<kCellCount> repeated;  // entries that repeat among their peers
  std::bitset<kCellCount> mistakes;  // the player's numbers that differ from the solution, when shown
};

// The square of one cell within the grid's square.
QRectF CellSquare(const QRectF& square, int index);

void PaintBoard(QPainter& painter, const BoardScene& scene, const QPalette& palette);

}  // namespace quilvane
