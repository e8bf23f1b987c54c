// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Forcing chains, the last resort before a reveal: each candidate is
// assumed in turn and the singles it forces are followed. A candidate whose
// singles run into a contradiction is false; and what every candidate of a
// cell (or every place of a digit in a unit) forces alike is true.

#include <optional>

#include "hints/eliminations.h"

namespace quilvane {

// Looks, in this order, for a contradiction in a cell with two candidates
// (which places the other), a cell or a unit whose every choice places the
// same digit in the same cell, any contradiction, and last a cell or unit
// whose every choice removes the same candidate. The pattern lists the cells
// the chain starts from, then the cell it ends on.
std::optional<EliminationStep> FindForcingChain(const CandidateGrid& grid);

}  // namespace quilvane
