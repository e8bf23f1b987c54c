// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The 27 units (rows, columns, boxes) and their cells, and the rule that no
// value repeats among a cell's peers.

#include <array>

#include "cells/cell_index.h"

namespace quilvane {

enum class UnitKind { Row, Column, Box };

// A row, column or box; number 0..8 (boxes row by row).
struct Unit {
  UnitKind kind = UnitKind::Row;
  int number = 0;
  friend bool operator==(const Unit&, const Unit&) = default;
};

// The unit's 9 cells in index order.
constexpr std::array<int, 9> CellsOf(Unit unit) {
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

namespace detail {
constexpr std::array<Unit, 27> BuildUnits() {
  std::array<Unit, 27> all{};
  for (int number = 0; number < 9; ++number) {
    all[number] = {UnitKind::Row, number};
    all[9 + number] = {UnitKind::Column, number};
    all[18 + number] = {UnitKind::Box, number};
  }
  return all;
}
constexpr std::array<std::array<int, 9>, 27> BuildUnitCells() {
  std::array<std::array<int, 9>, 27> cells{};
  const std::array<Unit, 27> units = BuildUnits();
  for (int k = 0; k < 27; ++k) cells[k] = CellsOf(units[k]);
  return cells;
}
}  // namespace detail

// The 27 units: rows 0..8, columns 0..8, boxes 0..8.
inline constexpr std::array<Unit, 27> kUnits = detail::BuildUnits();
// The cells of kUnits[k], for loops that want no switch.
inline constexpr std::array<std::array<int, 9>, 27> kUnitCells = detail::BuildUnitCells();

inline const std::array<Unit, 27>& AllUnits() { return kUnits; }

// The puzzle's one rule, judged by whatever reading of the cells the caller
// has: true when some peer of the cell reads the same value as the cell.
// Inline because the solver asks at every try.
template <typename ValueOf>
[[gnu::always_inline]] inline bool RepeatsAmongPeers(int cell, ValueOf valueOf) {
  const auto own = valueOf(cell);
  for (const int peer : PeersOf(cell)) {
    if (valueOf(peer) == own) return true;
  }
  return false;
}

}  // namespace quilvane
