// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Puzzle cells to and from the one-line form and plain givens.

#include "puzzle_text/puzzle_cells.h"

namespace quilvane {

std::string PuzzleLine(const PuzzleCells& cells) {
  std::string line(kCellCount, '.');
  for (int i = 0; i < kCellCount; ++i) {
    const CellContent& cell = cells[i];
    const bool oneDigit = cell.text.size() == 1 && cell.text[0] >= '1' && cell.text[0] <= '9';
    if (cell.kind == CellKind::Given && oneDigit) line[i] = cell.text[0];
  }
  return line;
}

PuzzleCells CellsOfGivens(const DigitGrid& givens) {
  PuzzleCells cells;
  for (int i = 0; i < kCellCount; ++i) {
    if (givens[i] >= 1 && givens[i] <= 9) {
      cells[i] = CellContent{CellKind::Given, std::string(1, static_cast<char>('0' + givens[i]))};
    }
  }
  return cells;
}

}  // namespace quilvane
