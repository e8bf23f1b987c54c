// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// BUG+1 (bivalue universal grave, plus one): every empty cell holds two
// candidates but one, which holds three, and every digit has two places in
// each unit it is missing from but one digit, which has three around that
// cell. Were that cell not that digit, the cells left would hold their
// pairs in two ways, and the puzzle would have a second solution. Only for
// a grid known to have one solution.

#include <optional>

#include "hints/eliminations.h"

namespace quilvane {

// The cell of three keeps the extra digit: its other two go. The pattern is
// that cell.
std::optional<EliminationStep> FindBugPlusOne(const CandidateGrid& grid);

}  // namespace quilvane
