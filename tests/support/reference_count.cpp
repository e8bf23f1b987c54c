// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The trusted, slow counter: no propagation, only "does this digit fit its peers".

#include "reference_count.h"

#include "cells/units.h"

namespace quilvane::testing_grids {
namespace {

bool Fits(const DigitGrid& grid, int cell, int digit) {
  for (const int peer : PeersOf(cell)) {
    if (grid[peer] == digit) return false;
  }
  return true;
}

int FittingCount(const DigitGrid& grid, int cell) {
  int count = 0;
  for (int digit = 1; digit <= 9; ++digit) count += Fits(grid, cell, digit);
  return count;
}

// The empty cell with the fewest fitting digits; -1 when the grid is full.
int FewestChoices(const DigitGrid& grid) {
  int best = -1;
  int bestCount = 10;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (grid[cell] != 0) continue;
    const int count = FittingCount(grid, cell);
    if (count < bestCount) {
      best = cell;
      bestCount = count;
    }
  }
  return best;
}

void Search(DigitGrid& grid, ReferenceCount& result) {
  const int cell = FewestChoices(grid);
  if (cell < 0) {
    if (result.solutions++ == 0) result.first = grid;
    return;
  }
  for (int digit = 1; digit <= 9 && result.solutions < 2; ++digit) {
    if (!Fits(grid, cell, digit)) continue;
    grid[cell] = static_cast<std::uint8_t>(digit);
    Search(grid, result);
    grid[cell] = 0;
  }
}

bool GivensKeepTheRule(const DigitGrid& givens) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (givens[cell] > 9) return false;
    if (givens[cell] != 0 && RepeatsAmongPeers(cell, [&](int at) { return givens[at]; })) return false;
  }
  return true;
}

}  // namespace

ReferenceCount CountByBacktracking(const DigitGrid& givens) {
  ReferenceCount result;
  if (!GivensKeepTheRule(givens)) return result;
  DigitGrid grid = givens;
  Search(grid, result);
  return result;
}

}  // namespace quilvane::testing_grids
