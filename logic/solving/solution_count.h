// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// How many solutions a puzzle has: none, one or more.

#include "cells/digit_grid.h"

namespace quilvane {

enum class SolutionCount { None, One, Many };

// Counts the solutions of a puzzle up to two. givens: 0 empty, 1..9 given.
// Givens that already repeat in a row, column or box (or lie outside 0..9)
// give None. When solution is not null and the count is One (or Many: the
// first one found), it receives a full solution; otherwise it is left alone.
SolutionCount CountSolutions(const DigitGrid& givens, DigitGrid* solution = nullptr);

}  // namespace quilvane
