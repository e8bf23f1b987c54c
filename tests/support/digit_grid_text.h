// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Small helpers shared by the counter and hint tests: grids from the puzzle
// table's text and the rules a full grid must keep.

#include <string>

#include "cells/cell_index.h"
#include "cells/digit_grid.h"

namespace quilvane::testing_grids {

// '1'..'9' become digits; anything else ('.', '0') an empty cell.
inline DigitGrid GridFromText(const std::string& text) {
  DigitGrid grid{};
  for (int cell = 0; cell < kCellCount && cell < static_cast<int>(text.size()); ++cell) {
    if (text[cell] >= '1' && text[cell] <= '9') grid[cell] = static_cast<std::uint8_t>(text[cell] - '0');
  }
  return grid;
}

inline std::string TextFromGrid(const DigitGrid& grid) {
  std::string text;
  for (const std::uint8_t digit : grid) text += digit == 0 ? '.' : static_cast<char>('0' + digit);
  return text;
}

inline int FilledCount(const DigitGrid& grid) {
  int count = 0;
  for (const std::uint8_t digit : grid) count += digit != 0;
  return count;
}

// True when every cell holds 1..9, no peer repeats it, and every given stays.
inline bool CompletesGivens(const DigitGrid& givens, const DigitGrid& grid) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (grid[cell] < 1 || grid[cell] > 9) return false;
    if (givens[cell] != 0 && givens[cell] != grid[cell]) return false;
    for (const int peer : PeersOf(cell)) {
      if (grid[peer] == grid[cell]) return false;
    }
  }
  return true;
}

}  // namespace quilvane::testing_grids
