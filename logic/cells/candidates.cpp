// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#include "cells/candidates.h"

namespace quilvane {

std::optional<CandidateGrid> CandidatesOf(const std::array<int, kCellCount>& values) {
  CandidateGrid grid;
  grid.values = values;
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int value = values[cell];
    if (value < 0 || value > 9) return std::nullopt;
    DigitMask seen = 0;
    for (const int peer : PeersOf(cell)) {
      const int other = values[peer];
      if (other >= 1 && other <= 9) seen |= DigitBit(other);
    }
    if (value != 0 && (seen & DigitBit(value))) return std::nullopt;
    grid.candidates[cell] = value == 0 ? static_cast<DigitMask>(kAllDigits & ~seen) : 0;
  }
  return grid;
}

bool HasDeadCell(const CandidateGrid& grid) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (grid.values[cell] == 0 && grid.candidates[cell] == 0) return true;
  }
  return false;
}

std::array<int, 9> CellsOf(Unit unit) {
  std::array<int, 9> cells{};
  for (int k = 0; k < 9; ++k) {
    switch (unit.kind) {
      case UnitKind::Row: cells[k] = IndexOf(unit.number, k); break;
      case UnitKind::Column: cells[k] = IndexOf(k, unit.number); break;
      case UnitKind::Box: cells[k] = IndexOf(unit.number / 3 * 3 + k / 3, unit.number % 3 * 3 + k % 3); break;
    }
  }
  return cells;
}

const std::array<Unit, 27>& AllUnits() {
  static const std::array<Unit, 27> units = [] {
    std::array<Unit, 27> all{};
    for (int number = 0; number < 9; ++number) {
      all[number] = {UnitKind::Row, number};
      all[9 + number] = {UnitKind::Column, number};
      all[18 + number] = {UnitKind::Box, number};
    }
    return all;
  }();
  return units;
}

}  // namespace quilvane
