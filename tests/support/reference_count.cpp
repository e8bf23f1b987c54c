// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The trusted, slow counter: no propagation and no state kept between steps, only "does this digit
// fit its row, column and box", asked afresh of the grid at each step.

#include "reference_count.h"

#include <array>
#include <utility>

#include "cells/units.h"

namespace quilvane::testing_grids {
namespace {

// The digits each row, column and box holds, recounted from the grid at every step.
class Used {
 public:
  explicit Used(const DigitGrid& grid) {
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (grid[cell] == 0) continue;
      const unsigned bit = 1u << grid[cell];
      rows_[RowOf(cell)] |= bit;
      columns_[ColumnOf(cell)] |= bit;
      boxes_[BoxOf(cell)] |= bit;
    }
  }
  bool Fits(int cell, int digit) const {
    return !((rows_[RowOf(cell)] | columns_[ColumnOf(cell)] | boxes_[BoxOf(cell)]) & 1u << digit);
  }

 private:
  std::array<unsigned, 9> rows_{}, columns_{}, boxes_{};
};

// Where the search goes next: a cell and the digits to try in it, or a
// unit, a digit and the cells where it may go in that unit. Either way the
// choices cover every solution, so trying each in turn misses none.
struct Branch {
  std::array<std::pair<int, int>, 9> choices{};  // (cell, digit)
  int size = 10;                                  // 10: nothing to branch on yet
  bool full = false;                              // no empty cell left
  void Add(int cell, int digit) { choices[size++] = {cell, digit}; }
};

Branch FewestFittingDigits(const DigitGrid& grid, const Used& used) {
  Branch best;
  best.full = true;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (grid[cell] != 0) continue;
    Branch here;
    here.size = 0;
    for (int digit = 1; digit <= 9; ++digit) {
      if (used.Fits(cell, digit)) here.Add(cell, digit);
    }
    if (here.size < best.size) best = here;
  }
  return best;
}

bool Holds(const DigitGrid& grid, const std::array<int, 9>& unit, int digit) {
  for (const int cell : unit) {
    if (grid[cell] == digit) return true;
  }
  return false;
}

// Fewer choices than best, among the places of a digit missing from a unit.
void FewestPlaces(const DigitGrid& grid, const Used& used, Branch& best) {
  for (const auto& unit : kUnitCells) {
    for (int digit = 1; digit <= 9; ++digit) {
      if (Holds(grid, unit, digit)) continue;
      Branch here;
      here.size = 0;
      for (const int cell : unit) {
        if (grid[cell] == 0 && used.Fits(cell, digit)) here.Add(cell, digit);
      }
      if (here.size < best.size) best = here;
    }
  }
}

void Search(DigitGrid& grid, ReferenceCount& result) {
  const Used used(grid);
  Branch branch = FewestFittingDigits(grid, used);
  if (branch.full) {
    if (result.solutions++ == 0) result.first = grid;
    return;
  }
  FewestPlaces(grid, used, branch);
  for (int k = 0; k < branch.size && result.solutions < 2; ++k) {
    const auto [cell, digit] = branch.choices[k];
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
