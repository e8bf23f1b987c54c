// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// What the program says of a puzzle: how many solutions it has, and with one, which and how hard it is.

#include <optional>
#include <string>

#include "cells/digit_grid.h"

namespace quilvane {

// "This puzzle has exactly one solution. Hard: needs an X-Wing", "This
// puzzle has no solution"; no full stop at the end. Nothing given (a given
// that can be in no solution) has no solution. Safe on any thread; a hard
// case may take a while, so a window asks it off its own thread.
std::string PuzzleVerdict(const std::optional<DigitGrid>& givens);

// The puzzle's solution, when it has exactly one; safe on any thread.
std::optional<DigitGrid> OnlySolution(const DigitGrid& givens);

}  // namespace quilvane
