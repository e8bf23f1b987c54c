// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// One row of a nine-line grid, in the many ways people draw them.

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "puzzle_text/puzzle_lines.h"
#include "puzzle_text/text_lines.h"

namespace quilvane {

using GridRow = std::array<std::uint8_t, 9>;

struct RowReading {
  GridRow cells{};  // 0 for an empty cell
  bool dashesAreCells = false;  // '-' was read as an empty cell, not as a line
};

// Reads nine cells from a line:
//  - plain or spaced: "53..7....", "5 3 . . 7 . . . ."; empty cells '.',
//    '0', '*' or '_';
//  - framed by '|', '+' or box-drawing bars: within each part between bars,
//    the cells, or, where a part is fixed-width (one, two or three columns a
//    cell), a blank in a cell's column as an empty cell;
//  - a spreadsheet row: nine fields split by ',' or ';', an empty field an
//    empty cell;
//  - failing those, the same with '-' as an empty cell instead of a line
//    ("53--7----", "5 3 - - 7 - - - -", "|53-|-7-|---|").
// The problem, with the line's first stray character, when none fits.
std::variant<RowReading, LineProblem> ReadGridRow(const TextLine& line, std::string_view trimmed);

}  // namespace quilvane
