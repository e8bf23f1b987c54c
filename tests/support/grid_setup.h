// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Helpers that set up a test grid: typed entries, givens, temporary numbers.

#include <string>
#include <string_view>

#include "grid/grid_model.h"

namespace quilvane {

// Each character is a cell in index order: '.' or '0' leaves it empty,
// anything else is typed at full size. A short text leaves the rest empty.
Grid GridFromPuzzle(std::string_view puzzle81);

// The 81 cell texts joined, '.' for an empty cell, for comparing whole grids.
std::string Texts(const Grid& grid);

// Puts text at full size into a cell, as a user typing it would.
void Type(Grid& grid, int index, std::string_view text);

// Gives a cell the small look of a temporary number, as a double click would.
void MakeTemporary(Grid& grid, int index, std::string_view text);

}  // namespace quilvane
