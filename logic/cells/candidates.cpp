// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The candidates of each empty cell, worked out from the filled ones.

#include "cells/candidates.h"

namespace quilvane {

std::optional<CandidateGrid> CandidatesOf(const std::array<int, kCellCount>& values) {
  CandidateGrid grid;
  grid.values = values;
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int value = values[cell];
    if (value < 0 || value > 9) return std::nullopt;
    if (value != 0 && RepeatsAmongPeers(cell, [&values](int other) { return values[other]; })) return std::nullopt;
    DigitMask seen = 0;
    for (const int peer : PeersOf(cell)) {
      const int other = values[peer];
      if (other >= 1 && other <= 9) seen |= DigitBit(other);
    }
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

}  // namespace quilvane
