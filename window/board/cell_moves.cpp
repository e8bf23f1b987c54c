// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Where an arrow key leads from a cell.

#include "board/cell_moves.h"

namespace quilvane {

std::optional<int> CellAfterMove(int from, CellMove move, const FreeCells& free) {
  // A column's cells lie 9 apart, so stepping by 9 stays in the column and
  // leaves the grid at its top or bottom edge. In the order of CellMove.
  constexpr int kSteps[] = {-9, 9, -1, 1};
  const int step = kSteps[static_cast<int>(move)];
  for (int index = from + step; index >= 0 && index < kCellCount; index += step) {
    if (free.test(index)) return index;
  }
  return std::nullopt;
}

}  // namespace quilvane
