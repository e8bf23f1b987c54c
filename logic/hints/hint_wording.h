// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// How hints name cells, units and lists of digits.

#include <string>
#include <vector>

#include "cells/candidates.h"

namespace quilvane {

// Names for the hint texts in the user's language; rows, columns and boxes count from 1.

// "row 2, column 5"
std::string CellName(int cell);
// "row 2", "column 5", "box 3"
std::string UnitName(Unit unit);
// Cells grouped by row, or by column when that makes fewer groups, the
// groups apart by semicolons: "row 2, columns 7 and 8", "column 4, rows 1
// and 3", "row 1, column 7; row 3, columns 8 and 9".
std::string CellList(const std::vector<int>& cells);
// As CellList, but the groups joined by commas and "and", for sentences
// whose own clauses are apart by semicolons: "row 1, column 7, and row 3,
// columns 8 and 9".
std::string CellSeries(const std::vector<int>& cells);
// As CellList, but inside a row only the columns are named, and inside a
// column only the rows: "columns 2 and 5".
std::string CellListWithin(Unit unit, const std::vector<int>& cells);
// "rows 1 and 4", "column 7": lines counted from 0.
std::string LinesNamed(bool rows, const std::vector<int>& lines);
// "those rows", "those columns": lines named before.
std::string ThoseLines(bool rows);
// "5", "4 or 7", "1, 8 or 9" (with "and" when asked).
std::string DigitList(DigitMask digits, const char* conjunction);
// "the digit 5", "the digits 4, 6 and 8": what follows a unit's name, so
// that the unit's number and the digits never run together.
std::string TheDigits(DigitMask digits);
// "a", "a and b", "a, b and c"; the conjunction, "and" or "or", in the
// user's language.
std::string JoinWords(const std::vector<std::string>& words, const char* conjunction);
std::string Capitalized(std::string text);

}  // namespace quilvane
