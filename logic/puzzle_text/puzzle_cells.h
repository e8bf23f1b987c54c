// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// A puzzle's cells as text files carry them: each cell's kind and text.

#include <array>
#include <string>

#include "cells/cell_index.h"
#include "cells/digit_grid.h"

namespace quilvane {

enum class CellKind { Empty, Given, Entry, Temporary };

// Given: locked, part of the puzzle. Entry: the player's number at full size.
// Temporary: a small pencil mark, ignored by every check. The text is any
// bytes at all.
struct CellContent {
  CellKind kind = CellKind::Empty;
  std::string text;
  bool operator==(const CellContent&) const = default;
};

using PuzzleCells = std::array<CellContent, kCellCount>;

// 81 characters: each given whose text is one digit 1-9 as that digit, '.'
// for every other cell. No line end.
std::string PuzzleLine(const PuzzleCells& cells);

// A puzzle read as givens: Given cells holding their digit, the rest empty.
PuzzleCells CellsOfGivens(const DigitGrid& givens);

}  // namespace quilvane
