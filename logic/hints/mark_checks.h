// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The player's marks as the hints read them: judged against the solution
// and the entries first, then taken as the candidates the techniques work on.

#include <optional>

#include "cells/candidates.h"
#include "cells/digit_grid.h"
#include "cells/puzzle_givens.h"
#include "hints/hint_types.h"

namespace quilvane {

// The first cell, in index order, whose marks lack the solution's digit:
// "Row 3, column 4 has no mark 7, but the solution has 7 there". An empty
// cell without marks lacks nothing.
std::optional<Hint> MissingMarkHint(const HintGrid& grid, const DigitGrid& solution);

// The first entry, in index order, whose digit is still a mark among its
// peers: those marks go.
std::optional<Hint> LeftoverMarkHint(const HintGrid& grid);

// The candidates on a grid whose entries all read 1..9: each empty cell's
// marks, or, for an empty cell without marks, every digit its peers' entries
// allow (the player has not ruled anything out there yet).
CandidateGrid MarkedCandidates(const HintGrid& grid);
// The empty cells that have marks.
CellSet MarkedCells(const HintGrid& grid);

}  // namespace quilvane
