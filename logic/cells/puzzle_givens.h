// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Which cells make the puzzle, before and after anything is locked.

#include <bitset>

#include "cells/cell_index.h"

namespace quilvane {

using CellSet = std::bitset<kCellCount>;

// The locked cells that hold something; before anything is locked, every
// filled cell, as what the user has typed so far is the puzzle.
inline CellSet PuzzleCellsOf(const CellSet& locked, const CellSet& filled) {
  return locked.any() ? locked & filled : filled;
}

}  // namespace quilvane
