// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// An event filter that moves between cells with the arrow keys.

#include <QObject>
#include <array>

#include "board/cell_moves.h"
#include "grid/grid_model.h"

namespace quilvane {

class CellBox;

// The arrow keys in the cells. Up and Down go to the free cell above or
// below; Left and Right move the caret, and from the start or end of a cell's
// text go on to the previous or next free cell. The cell arrived at has its
// text selected, so a typed digit replaces it. Arrows make no character, so
// they are never warned about.
class ArrowKeyMoves : public QObject {
 public:
  // Watches the key presses of every cell; lives as long as parent.
  ArrowKeyMoves(const std::array<CellBox*, kCellCount>& cells, QObject* parent);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  FreeCells FreeNow() const;

  std::array<CellBox*, kCellCount> cells_;
};

}  // namespace quilvane
