// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// ALS-XZ: two almost locked sets (n cells of a unit holding n + 1 digits)
// that share a digit X whose places in one all see its places in the other,
// so X is in at most one of them; then the other set is locked, and a second
// shared digit Z is in one of them for sure.

#include <optional>

#include "hints/eliminations.h"

namespace quilvane {

// Sets of one to four cells. The pattern lists the first set's cells, then
// the second's.
std::optional<EliminationStep> FindAlsXz(const CandidateGrid& grid);

}  // namespace quilvane
