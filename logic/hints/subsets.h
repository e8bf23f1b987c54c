// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Naked and hidden triples and quads: k cells of a unit that hold only k
// digits between them, or k digits with only k places in a unit.

#include <optional>

#include "hints/eliminations.h"

namespace quilvane {

// size: 3 or 4. The first in unit order (rows, columns, boxes) that rules
// something out; digits and pattern are filled as for the pairs.
std::optional<EliminationStep> FindNakedSubset(const CandidateGrid& grid, int size);
std::optional<EliminationStep> FindHiddenSubset(const CandidateGrid& grid, int size);

}  // namespace quilvane
