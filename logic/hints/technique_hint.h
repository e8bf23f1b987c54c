// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The simplest step the techniques find on a set of candidates, worded as a
// hint: one step, a digit to place or candidates to remove, and nothing more.

#include <array>
#include <optional>
#include <string>

#include "cells/candidates.h"
#include "cells/cell_index.h"
#include "cells/puzzle_givens.h"
#include "hints/eliminations.h"
#include "hints/hint_types.h"
#include "hints/technique_list.h"

namespace quilvane {

// The simplest step on the candidates as they stand: a naked single, a
// hidden single, or else the first elimination of the simplest technique
// (pointing, box-line reduction, naked pair, hidden pair, then the
// techniques of technique_list.h in their order), preferring among that
// technique's steps one after which a single shows. marked: the cells whose
// candidates are the player's marks, so that a naked single there is said
// as "no other mark". Makes no uniqueness check of its own: unique
// rectangles are used only when the context says the grid has one solution.
// Nothing when a cell has no candidate left or the techniques get stuck.
std::optional<Hint> FindStepHint(const CandidateGrid& grid, const CellSet& marked,
                                 const TechniqueContext& context = {});

// FindStepHint on every candidate the values allow (0 empty, 1..9 filled),
// as a player without marks sees them. Nothing when a value lies outside
// 0..9 or a digit repeats.
std::optional<Hint> FindTechniqueHint(const std::array<int, kCellCount>& values,
                                      const TechniqueContext& context = {});

// What a hint says of one elimination step: "X-Wing: in rows 2 and 8, ...".
std::string StepText(const EliminationStep& step);

}  // namespace quilvane
