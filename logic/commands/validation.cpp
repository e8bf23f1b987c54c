// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// VALIDATE THE GRID: the working list built, the givens locked and checked.

#include "commands/validation.h"

#include "grid/placement_check.h"
#include "text/translation.h"

namespace quilvane {

bool ValidateGrid(Grid& grid) {
  bool verdict = true;
  TextList& working = grid.lstBin;
  working.Clear();
  for (int index = 0; index < kCellCount; ++index) {
    if (!HoldsEntry(grid[index])) {
      working.Append("0");
      continue;
    }
    working.Append(grid[index].text);
    grid.Edit(index).enabled = false;
    // Later cells are not in the list yet and read 0, so each repeat is found
    // at the later of its two givens.
    if (!CheckCell(index, working)) verdict = false;
  }
  return verdict;
}

bool RunValidateCommand(Grid& grid, WindowServices& window) {
  const bool verdict = ValidateGrid(grid);
  if (verdict) {
    window.SetCdSolveEnabled(true);
  } else {
    window.ShowMessage(Tr("Messages", "Input Error!"), MessageIcon::Critical);
  }
  return verdict;
}

}  // namespace quilvane
