// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The simplest technique step that leads to a placement, worded as a hint.

#include <array>
#include <optional>
#include <string>

#include "cells/cell_index.h"
#include "hints/eliminations.h"
#include "hints/hint_types.h"
#include "hints/technique_list.h"

namespace quilvane {

// The simplest step the techniques find on the grid as it stands (0 empty,
// 1..9 filled): a naked single, a hidden single, or else the first
// elimination that leads to one (pointing pair or triple, box-line
// reduction, naked pair, hidden pair, then the techniques of
// technique_list.h in their order), said together with the single it leads
// to. Makes no uniqueness check of its own: unique rectangles are used only
// when the context says the grid has one solution. Nothing when a value lies
// outside 0..9, a digit repeats, a cell has no candidate left, or the
// techniques get stuck.
std::optional<Hint> FindTechniqueHint(const std::array<int, kCellCount>& values,
                                      const TechniqueContext& context = {});

// What a hint says of one elimination step, without the single it leads to:
// "X-Wing on 7 in rows 2 and 8, ...".
std::string StepText(const EliminationStep& step);

}  // namespace quilvane
