// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// COMPUTER SOLUTION: the checks, then the backtracking search that writes its tries.

#include "commands/solver.h"

#include <cstdint>

#include "commands/validation.h"
#include "grid/placement_check.h"
#include "text/translation.h"

namespace quilvane {
namespace {

void RejectInput(WindowServices& window, std::string_view title) {
  window.ShowMessage(Tr("Messages", "Check Input"), MessageIcon::Critical, title);
  window.FocusCdReset();
}

// The first failing cell decides; for each cell its range comes before its repeats.
bool PassesPreCheck(const TextList& working, WindowServices& window) {
  for (int index = 0; index < kCellCount; ++index) {
    const int value = working.Value(index);
    if (value < 0 || value > 9) {
      RejectInput(window, Tr("Messages", "ERROR"));
      return false;
    }
    if (value != 0 && !CheckCell(index, working)) {
      RejectInput(window, Tr("Messages", "INPUT ERROR"));
      return false;
    }
  }
  return true;
}

// A try goes into the working list and the cell alike, at full size and in
// bold; the cell keeps its alignment. The cell's first try keeps what was
// there before.
[[gnu::always_inline]] inline void WriteTry(Grid& grid, int position, std::int16_t value) {
  grid.lstBin.ReplaceWithDigit(position, value);
  if (!grid.searchTries[position]) {
    grid.searchTries[position] = true;
    grid.beforeTries[position] = grid[position];
  }
  Cell& cell = grid.Edit(position);
  WriteDigit(cell.text, value);
  cell.bold = true;
  cell.points = kFullSizePoints;
}

SearchEnd Search(Grid& grid, WindowServices& window) {
  grid.searchTries.fill(false);
  const TextList& working = grid.lstBin;
  std::int16_t position = 0;
  bool forward = true;
  while (position >= 0 && position < kCellCount) {
    if (!window.ProcessEvents()) return SearchEnd::Stopped;
    if (!grid[position].enabled) {  // a given: move on over it
      position += forward ? 1 : -1;
      continue;
    }
    // Free cells read 0..9 here; the wrap keeps any other reading defined.
    const auto value = static_cast<std::int16_t>(working.Values()[position] + 1);
    if (value > 9) {  // out of numbers: "0", and step back. The 10 itself
      WriteTry(grid, position, 0);  // would be overwritten before anyone saw it.
      --position;
      forward = false;
    } else {
      WriteTry(grid, position, value);
      if (CheckCell(position, working)) {
        ++position;
        forward = true;
      }
    }
  }
  grid.searchTries.fill(false);  // what it wrote is its result now
  return position < 0 ? SearchEnd::NoSolution : SearchEnd::Solved;
}

}  // namespace

SearchEnd SolveGrid(Grid& grid, WindowServices& window) {
  ValidateGrid(grid);  // its verdict is not used: the pre-check decides
  if (!PassesPreCheck(grid.lstBin, window)) return SearchEnd::Rejected;
  return Search(grid, window);
}

void TakeBackTries(Grid& grid) {
  for (int index = 0; index < kCellCount; ++index) {
    if (!grid.searchTries[index]) continue;
    grid.Edit(index) = grid.beforeTries[index];
    if (index < grid.lstBin.Count()) grid.lstBin.ReplaceWithDigit(index, 0);
    grid.searchTries[index] = false;
  }
}

SearchProgress ProgressOf(const Grid& grid) {
  SearchProgress progress;
  for (int index = 0; index < kCellCount; ++index) {
    if (!grid[index].enabled) continue;
    ++progress.free;
    const int value = grid.lstBin.Value(index);
    if (value >= 1 && value <= 9) ++progress.filled;
  }
  return progress;
}

SearchEnd RunSolveCommand(Grid& grid, WindowServices& window) {
  const SearchEnd end = SolveGrid(grid, window);
  if (end != SearchEnd::Stopped) window.SetCdSolveEnabled(false);
  return end;
}

}  // namespace quilvane
