// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// RESET's work on the grid.

#include "grid/grid_model.h"
#include "grid/window_services.h"

namespace quilvane {

// Empties and unlocks the grid: the working list is cleared, every cell is
// emptied, enabled and set to full size (alignment and boldness stay as they
// are), and COMPUTER SOLUTION is withdrawn. The test list and the
// temporary-number toggle are left alone.
void ClearGrid(Grid& grid, WindowServices& window);

}  // namespace quilvane
