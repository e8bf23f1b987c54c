// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The search timed with no window, shared by the solver and visual benchmarks.

#include <string>

#include "puzzles.h"

namespace quilvane {

// One COMPUTER SOLUTION on a table puzzle with no window at all. The grid is
// built from the givens off the clock; the solve (validation, pre-check and
// search) is timed; the step count and the end grid are then checked against
// the table, so a changed search shows up as a failure, not as a speed-up.
struct HeadlessRun {
  double seconds = 0;     // wall time
  double cpuSeconds = 0;  // this thread's processor time: steadier on a busy machine
  std::string failure;  // empty when the search took the table's steps and ended on its result
};
HeadlessRun RunHeadless(const Puzzle& puzzle);

}  // namespace quilvane
