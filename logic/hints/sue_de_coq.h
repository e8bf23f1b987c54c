// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Sue de Coq: two or three cells where a box meets a row or column hold at
// least two digits more than they are cells. With some cells of the line
// outside the box and some of the box outside the line, holding no digit
// in common, they make as many cells as they hold digits: each digit is in
// them once. So the line's digits go from the rest of the line, the box's
// from the rest of the box, and those only the meeting cells hold from both.

#include <optional>

#include "hints/eliminations.h"

namespace quilvane {

// Boxes in order, their rows then columns. The pattern is the meeting
// cells, the line's cells and the box's, each in index order; among the
// step's candidates the line's are marked ColourA and the box's ColourB.
std::optional<EliminationStep> FindSueDeCoq(const CandidateGrid& grid);

}  // namespace quilvane
