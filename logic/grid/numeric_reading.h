// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Reading a cell's text as a number, the way every check reads it.

#include <cstdint>
#include <string_view>

namespace quilvane {

// Reads a cell text the way the grid compares numbers: blanks, tabs and line
// feeds are skipped wherever they stand; the longest leading number (optional
// sign, digits, optional point and digits) is taken and rounded half to even.
// No exponent and no radix prefix: "1e5" reads 1, "0x10" reads 0.
//
// A magnitude beyond 16 bits saturates to 32767 or -32768. Both lie outside
// 1..9, so a huge number never passes as a sudoku digit and the solver's range
// check rejects it.
std::int16_t ReadNumber(std::string_view text);

}  // namespace quilvane
