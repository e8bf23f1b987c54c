// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// TEST YOUR SOLUTION's verdict on the grid as it stands.

#include "grid/grid_model.h"
#include "grid/window_services.h"

namespace quilvane {

// Judges a finished grid given as a list of texts: complete (81 entries) and
// free of repeats. Shows one or two messages; returns the verdict.
bool CheckSolution(WindowServices& window, const TextList& list);

// TEST YOUR SOLUTION: gathers the texts of the cells that hold entries, in
// cell order, into the test list and judges it. Changes no cell.
bool RunTestCommand(Grid& grid, WindowServices& window);

}  // namespace quilvane
