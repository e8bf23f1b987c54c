// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// TEST YOUR SOLUTION: the test list built and every cell checked.

#include "commands/solution_check.h"

#include "grid/placement_check.h"
#include "text/translation.h"

namespace quilvane {

bool CheckSolution(WindowServices& window, const TextList& list) {
  bool verdict = true;
  // Fewer than 81 texts means some cell has no entry, and then no cell is checked.
  if (list.Count() != kCellCount) {
    window.ShowMessage(Tr("Messages", "Grid not complete !"), MessageIcon::Information);
    verdict = false;
  } else {
    for (int index = 0; index < kCellCount; ++index) {
      // No early exit: every cell is checked, and any one failure makes the verdict false.
      if (!CheckCell(index, list)) verdict = false;
    }
  }
  // An incomplete grid also lands here with false, so it gets a second, critical message.
  if (verdict) {
    window.ShowMessage(Tr("Messages", "Bravo! The solution is correct."), MessageIcon::Exclamation);
  } else {
    window.ShowMessage(Tr("Messages", "The solution is not correct!"), MessageIcon::Critical);
  }
  return verdict;
}

bool RunTestCommand(Grid& grid, WindowServices& window) {
  TextList& test = grid.lbTest;
  // Cleared first, so list position k is the k-th cell holding an entry; it is cell k only when
  // all 81 hold entries, which the count check requires.
  test.Clear();
  for (int index = 0; index < kCellCount; ++index) {
    if (HoldsEntry(grid[index])) test.Append(grid[index].text);
  }
  return CheckSolution(window, test);
}

}  // namespace quilvane
