// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The player's board's edits and the repeats it shows while the player types.

#include "commands/player_editing.h"

#include <algorithm>
#include <array>

#include "cells/units.h"
#include "grid/numeric_reading.h"
#include "marks/marks.h"

namespace quilvane {

bool PlaceDigit(Grid& grid, int index, int digit, bool removeMarks) {
  if (!MayChange(grid, index)) return false;
  Cell& cell = grid.Edit(index);
  cell.text.assign(1, static_cast<char>('0' + digit));
  SetSmall(cell, false);
  if (removeMarks) RemoveMarkFromPeers(grid, index, digit);
  return true;
}

bool ClearCell(Grid& grid, int index) {
  if (!MayChange(grid, index)) return false;
  Cell& cell = grid.Edit(index);
  cell.text.clear();
  SetSmall(cell, false);
  return true;
}

std::bitset<kCellCount> RepeatedEntries(const Grid& grid) {
  // Cells without an entry read as distinct values, so they never repeat.
  std::array<int, kCellCount> values{};
  for (int index = 0; index < kCellCount; ++index) {
    values[index] = HoldsEntry(grid[index]) ? ReadNumber(grid[index].text) : -1 - index;
  }
  std::bitset<kCellCount> repeated;
  for (int index = 0; index < kCellCount; ++index) {
    repeated[index] = HoldsEntry(grid[index]) && RepeatsAmongPeers(index, [&values](int cell) { return values[cell]; });
  }
  return repeated;
}

std::array<int, 9> DigitsToPlace(const Grid& grid) {
  std::array<int, 9> left;
  left.fill(9);
  for (int index = 0; index < kCellCount; ++index) {
    if (const int digit = EntryDigit(grid[index])) left[digit - 1] = std::max(0, left[digit - 1] - 1);
  }
  return left;
}

}  // namespace quilvane
