// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// What the technique tables share: cells named as a player reads them, a
// position's candidates from its values and what earlier steps ruled out,
// and a grid with one more digit, to ask whether an elimination holds.

#include <vector>

#include "cells/candidates.h"
#include "digit_grid_text.h"
#include "hints/hint_types.h"
#include "hints/step_building.h"

namespace quilvane::testing_grids {

// Row and column from 1, as the hint texts count them.
constexpr int Cell(int row, int column) { return IndexOf(row - 1, column - 1); }

inline CandidateGrid CandidatesFromText(const char* text, const std::vector<Elimination>& removed) {
  const DigitGrid digits = GridFromText(text);
  std::array<int, kCellCount> values{};
  for (int cell = 0; cell < kCellCount; ++cell) values[cell] = digits[cell];
  CandidateGrid grid = CandidatesOf(values).value();
  RemoveCandidates(grid, removed);
  return grid;
}

inline DigitGrid WithDigit(DigitGrid grid, int cell, int digit) {
  grid[cell] = static_cast<std::uint8_t>(digit);
  return grid;
}

}  // namespace quilvane::testing_grids
