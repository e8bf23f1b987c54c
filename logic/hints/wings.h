// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// XY-Wing, XYZ-Wing and W-Wing: a few cells with two or three candidates
// that between them force one digit into one of two cells.

#include <optional>

#include "hints/eliminations.h"

namespace quilvane {

// The pattern lists the pincer, the pivot and the other pincer, in that order.
std::optional<EliminationStep> FindXYWing(const CandidateGrid& grid);
std::optional<EliminationStep> FindXYZWing(const CandidateGrid& grid);
// The pattern lists one pair cell, the two ends of the strong link and the
// other pair cell, in that order.
std::optional<EliminationStep> FindWWing(const CandidateGrid& grid);

}  // namespace quilvane
