// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Simple colouring: the cells joined by a digit's only two places in units
// take the digit in turns, so one colour of them holds it and the other not.

#include <optional>

#include "hints/eliminations.h"

namespace quilvane {

// Digits 1..9. First a colour that sees itself (every cell of it loses the
// digit), else a cell that sees both colours. The pattern lists the joined
// cells in the order they were coloured.
std::optional<EliminationStep> FindSimpleColouring(const CandidateGrid& grid);

}  // namespace quilvane
