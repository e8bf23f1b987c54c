// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Finds naked and hidden singles.

#include "hints/singles.h"

#include <bit>

namespace quilvane {
namespace {

std::optional<Single> FindNakedSingle(const CandidateGrid& grid) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    const DigitMask options = grid.candidates[cell];
    // A mask of 0b1000 has one bit, at countr_zero 3, so the digit is 4.
    if (grid.values[cell] == 0 && std::popcount(options) == 1) {
      return Single{false, cell, std::countr_zero(options) + 1, {}};
    }
  }
  return std::nullopt;
}

// Filled cells are not tested for here; they are not counted only while their candidates are
// empty, as PlaceDigit leaves them. A digit with no place in the unit is passed over.
std::optional<Single> FindHiddenSingleIn(const CandidateGrid& grid, Unit unit) {
  const std::array<int, 9> cells = CellsOf(unit);
  for (int digit = 1; digit <= 9; ++digit) {
    int places = 0;
    int place = -1;
    for (const int cell : cells) {
      if (grid.candidates[cell] & DigitBit(digit)) {
        ++places;
        place = cell;
      }
    }
    // Digits are tried from 1, so the lowest digit with one place wins.
    if (places == 1) return Single{true, place, digit, unit};
  }
  return std::nullopt;
}

}  // namespace

std::optional<Single> FindSingle(const CandidateGrid& grid) {
  if (auto naked = FindNakedSingle(grid)) return naked;
  // A naked single anywhere wins over any hidden one.
  for (const UnitKind kind : {UnitKind::Box, UnitKind::Row, UnitKind::Column}) {
    for (int number = 0; number < 9; ++number) {
      if (auto hidden = FindHiddenSingleIn(grid, {kind, number})) return hidden;
    }
  }
  return std::nullopt;
}

}  // namespace quilvane
