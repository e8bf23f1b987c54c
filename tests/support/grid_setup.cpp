// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Builds test grids as if typed, validated or marked.

#include "grid_setup.h"

namespace quilvane {

Grid GridFromPuzzle(std::string_view puzzle81) {
  Grid grid;
  for (int index = 0; index < kCellCount && index < static_cast<int>(puzzle81.size()); ++index) {
    const char c = puzzle81[index];
    if (c == '.' || c == '0') continue;
    Cell& cell = grid.Edit(index);
    cell.text.assign(1, c);
    cell.points = kFullSizePoints;
  }
  return grid;
}

std::string Texts(const Grid& grid) {
  std::string joined;
  for (int index = 0; index < kCellCount; ++index) {
    joined += grid[index].text.empty() ? "." : grid[index].text;
  }
  return joined;
}

void Type(Grid& grid, int index, std::string_view text) {
  Cell& cell = grid.Edit(index);
  cell.text.assign(text);
  cell.points = kFullSizePoints;
}

void MakeTemporary(Grid& grid, int index, std::string_view text) {
  Cell& cell = grid.Edit(index);
  cell.text.assign(text);
  SetSmall(cell, true);
}

}  // namespace quilvane
