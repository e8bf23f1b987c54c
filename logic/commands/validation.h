// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// VALIDATE THE GRID's work on the grid, and its verdict.

#include "grid/grid_model.h"
#include "grid/window_services.h"

namespace quilvane {

// Turns what the user typed into a puzzle: rebuilds the working list in cell
// order (each entry's text, "0" for any other cell), locks every cell that
// holds an entry and checks it at the moment it is appended. True when no
// given repeats a number in its row, column or box.
bool ValidateGrid(Grid& grid);

// VALIDATE THE GRID: on success COMPUTER SOLUTION becomes available; on a
// repeat the user is told and the button is left as it was. Returns the verdict.
bool RunValidateCommand(Grid& grid, WindowServices& window);

}  // namespace quilvane
