// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Unique rectangles, types 1 to 6 and the hidden rectangle: four cells in
// two rows, two columns and two boxes must not end up holding the same two
// digits, for then the two digits could swap and the puzzle would have a
// second solution. Only for a grid known to have one solution.

#include <optional>

#include "hints/eliminations.h"

namespace quilvane {

// Rectangles by rows, then columns, then the pair of digits; for each, the
// types its cells allow in turn, then the hidden rectangle. The pattern
// lists the four cells in index order; its candidates are the pair's.
std::optional<EliminationStep> FindUniqueRectangle(const CandidateGrid& grid);

}  // namespace quilvane
