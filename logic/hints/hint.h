// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The next step for the player, judged from the grid as it stands.

#include "hints/hint_types.h"

namespace quilvane {

// Judges, in this order: the puzzle itself (no solution, or more than one),
// the first entry that differs from the solution, a complete grid, the
// simplest technique that leads to a placement, and last the solution's digit
// for the empty cell with the fewest candidates.
Hint FindHint(const HintGrid& grid);

}  // namespace quilvane
