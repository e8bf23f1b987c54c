// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// How the program says how many solutions a puzzle has.

#include <string>

#include "solving/solution_count.h"

namespace quilvane {

// "This puzzle has exactly one solution", and the like; no full stop.
std::string SolutionCountSentence(SolutionCount count);

}  // namespace quilvane
