// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// X-Wing, Swordfish and Jellyfish: a digit whose places in n rows lie in n
// columns (or the other way round) leaves those columns elsewhere.

#include <optional>

#include "hints/eliminations.h"

namespace quilvane {

// size: 2 (X-Wing), 3 (Swordfish) or 4 (Jellyfish). Rows as the base first,
// then columns; digits 1..9. The pattern is every place of the digit in the
// base lines.
std::optional<EliminationStep> FindFish(const CandidateGrid& grid, int size);

}  // namespace quilvane
