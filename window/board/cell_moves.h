// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// CellAfterMove: the cell an arrow key leads to, skipping locked cells.

#include <bitset>
#include <optional>

#include "grid/grid_model.h"

namespace quilvane {

// Where the arrow keys take the focus from a cell: Up and Down along its
// column, Previous and Next through the cells in index order (row by row).
enum class CellMove { kUp, kDown, kPrevious, kNext };

// Which cells can take the focus: the free ones, not the locked givens.
using FreeCells = std::bitset<kCellCount>;

// The nearest free cell from `from` (0..80) in the direction of `move`,
// skipping locked cells as Tab does; nothing at the edge of the grid or when
// no free cell lies that way. Nothing wraps around.
std::optional<int> CellAfterMove(int from, CellMove move, const FreeCells& free);

}  // namespace quilvane
