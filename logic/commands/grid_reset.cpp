// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// RESET: every cell emptied and unlocked, the working list emptied.

#include "commands/grid_reset.h"

namespace quilvane {

void ClearGrid(Grid& grid, WindowServices& window) {
  grid.lstBin.Clear();
  for (int index = 0; index < kCellCount; ++index) {
    Cell& cell = grid.Edit(index);
    cell.text.clear();
    cell.enabled = true;
    cell.points = kFullSizePoints;
  }
  window.SetCdSolveEnabled(false);
}

}  // namespace quilvane
