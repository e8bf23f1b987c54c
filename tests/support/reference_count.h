// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// A plain backtracking solution counter, slow but simple enough to trust, that the fast counter is
// checked against.

#include "cells/digit_grid.h"

namespace quilvane::testing_grids {

struct ReferenceCount {
  int solutions = 0;     // 0, 1 or 2 (two means two or more)
  DigitGrid first{};     // the first solution in the order below, when there is one
};

// Branches on the empty cell with the fewest fitting digits, or on the places of a digit in a unit
// when they are fewer, and stops at the second solution. Givens outside 0..9 or repeated among peers
// give none.
ReferenceCount CountByBacktracking(const DigitGrid& givens);

}  // namespace quilvane::testing_grids
