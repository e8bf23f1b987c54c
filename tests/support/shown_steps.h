// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Whether a hint shows everything it relies on, judged on the candidates
// the player sees, worked out here apart from the hints: shared by the hint
// walk test, the claim checker and the hint bench.

#include <array>
#include <string>

#include "cells/cell_index.h"
#include "cells/digit_mask.h"
#include "hints/hint_types.h"

namespace quilvane::testing_grids {

// What the player sees in each empty cell: its marks, or, in a cell without
// any, every digit no peer's entry reads.
inline std::array<DigitMask, kCellCount> SeenCandidates(const HintGrid& grid) {
  std::array<DigitMask, kCellCount> seen{};
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (grid.values[cell] != 0) continue;
    seen[cell] = grid.marks[cell];
    if (seen[cell] != 0) continue;
    seen[cell] = kAllDigits;
    for (const int peer : PeersOf(cell)) {
      if (grid.values[peer] >= 1 && grid.values[peer] <= 9) seen[cell] &= ~DigitBit(grid.values[peer]);
    }
  }
  return seen;
}

// The digit is the cell's one candidate, or has no other place in one of
// the cell's row, column or box.
inline bool ShownSingle(const std::array<DigitMask, kCellCount>& seen, int cell, int digit) {
  if (!(seen[cell] & DigitBit(digit))) return false;
  if (seen[cell] == DigitBit(digit)) return true;
  const auto alone = [&](auto inUnit) {
    for (int other = 0; other < kCellCount; ++other) {
      if (other != cell && inUnit(other) && (seen[other] & DigitBit(digit))) return false;
    }
    return true;
  };
  const auto box = [](int at) { return RowOf(at) / 3 * 3 + ColumnOf(at) / 3; };
  return alone([&](int other) { return RowOf(other) == RowOf(cell); }) ||
         alone([&](int other) { return ColumnOf(other) == ColumnOf(cell); }) ||
         alone([&](int other) { return box(other) == box(cell); });
}

// What the hint relies on without showing it: a placement that is not a
// single on the candidates seen (unless it tells the solution outright), a
// candidate it takes away or names in its pattern that is not among them,
// or a step worked through besides the one it names. 0 for a hint that
// shows all it does.
inline int UnshownSteps(const Hint& hint, const HintGrid& grid) {
  const std::array<DigitMask, kCellCount> seen = SeenCandidates(grid);
  const auto shown = [&](int cell, int digit) { return (seen[cell] & DigitBit(digit)) != 0; };
  int unshown = hint.steps.empty() ? 0 : static_cast<int>(hint.steps.size()) - 1;
  if (hint.placement && !hint.reveals && !ShownSingle(seen, hint.placement->cell, hint.placement->digit)) ++unshown;
  for (const Elimination& gone : hint.eliminations) unshown += !shown(gone.cell, gone.digit);
  for (const MarkedCandidate& mark : hint.candidates) {
    if (grid.values[mark.cell] == 0) unshown += !shown(mark.cell, mark.digit);
  }
  return unshown;
}

}  // namespace quilvane::testing_grids
