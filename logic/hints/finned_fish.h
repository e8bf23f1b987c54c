// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Finned and sashimi fish: a digit's places in n base rows lie in n cover
// columns but for a few, the fins, all in one box (or the other way round,
// columns and rows). Either a fin holds the digit, or the fish does and the
// cover lines lose it elsewhere; so a cell of a cover line inside the fins'
// box loses it either way. Sashimi: a base line keeps just one place in the
// cover lines.

#include <optional>

#include "hints/eliminations.h"

namespace quilvane {

// size: 2 (finned X-Wing), 3 (finned Swordfish) or 4 (finned Jellyfish).
// Rows as the base first, then columns; digits 1..9. The pattern is the
// base lines' places in the cover lines and the fins, in index order; the
// fins are marked as such among the step's candidates.
std::optional<EliminationStep> FindFinnedFish(const CandidateGrid& grid, int size);

}  // namespace quilvane
