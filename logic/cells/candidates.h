// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// What each empty cell may still hold: the candidate grid the hints work on.

#include <array>
#include <optional>

#include "cells/cell_index.h"
#include "cells/digit_mask.h"
#include "cells/units.h"

namespace quilvane {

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

}  // namespace quilvane
