// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The next step for the player, judged from the grid as it stands.

#include "hints/hint_types.h"

namespace quilvane {

// Judges, in this order: the puzzle itself (no solution, or more than one),
// the first entry that differs from the solution, a complete grid; then,
// when the grid has marks, the first cell whose marks lack the solution's
// digit, the first entry whose digit is still marked among its peers, and
// the simplest step on the marks (mark_checks.h: an empty cell without marks
// counts as holding every digit its peers allow); with no marks at all, a
// single, or else the technique that comes next and the offer to fill the
// marks in. Last, the solution's digit for the empty cell with the fewest
// candidates.
Hint FindHint(const HintGrid& grid);

}  // namespace quilvane
