// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "cells/cell_index.h"

namespace quilvane {

// Bit d - 1 stands for digit d.
using DigitMask = std::uint16_t;
inline constexpr DigitMask kAllDigits = 0x1FF;
constexpr DigitMask DigitBit(int digit) { return static_cast<DigitMask>(1u << (digit - 1)); }

// What each cell may still hold, worked out from the filled cells. Filled
// cells have no candidates.
struct CandidateGrid {
  std::array<int, kCellCount> values{};  // 0 empty, 1..9 filled
  std::array<DigitMask, kCellCount> candidates{};
};

// Each empty cell gets the digits none of its peers holds. Nothing when a
// value lies outside 0..9 or a filled digit repeats in a row, column or box.
std::optional<CandidateGrid> CandidatesOf(const std::array<int, kCellCount>& values);

// True when some empty cell has no candidate left: the grid cannot be solved.
bool HasDeadCell(const CandidateGrid& grid);

enum class UnitKind { Row, Column, Box };

// A row, column or box; number 0..8 (boxes row by row).
struct Unit {
  UnitKind kind = UnitKind::Row;
  int number = 0;
  friend bool operator==(const Unit&, const Unit&) = default;
};

// The unit's 9 cells in index order.
std::array<int, 9> CellsOf(Unit unit);

// The 27 units: rows 0..8, columns 0..8, boxes 0..8.
const std::array<Unit, 27>& AllUnits();

}  // namespace quilvane
