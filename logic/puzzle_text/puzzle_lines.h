// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// What a single line is: a one-line puzzle, a frame, a title, or damaged.

#include <optional>
#include <string>
#include <string_view>

#include "cells/digit_grid.h"
#include "puzzle_text/read_error.h"
#include "puzzle_text/text_lines.h"

namespace quilvane {

// Why one line is no puzzle. column is 1-based in characters, 0 when the
// problem concerns the whole line.
struct LineProblem {
  int line = 0;
  int column = 0;
  std::string what;
};

// "Line 4: what" or "Line 4, column 3: what", as every error about one line reads.
ReadError ErrorOf(const LineProblem& problem);
ReadError LineError(int line, std::string_view what);

// The stray character at byte offset `at` of the line.
LineProblem StrayCharProblem(const TextLine& line, std::size_t at);

constexpr bool IsGivenDigit(char c) { return c >= '1' && c <= '9'; }
// What stands for a cell in a one-line puzzle: a digit or an empty-cell mark.
constexpr bool IsLineCell(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '*' || c == '_';
}

// The runs of exactly 81 line cells on a line (each bounded by the line's
// ends or by other characters), and the first of them. One such run is a
// puzzle, whatever columns stand before or after it.
struct PuzzleRuns {
  int count = 0;
  std::string_view first;
};
PuzzleRuns FindPuzzleRuns(std::string_view trimmed);

// The givens of an 81-cell run: digits 1-9, the rest empty.
DigitGrid GivensOfRun(std::string_view run);

// For a line whose longest run of line cells exceeds a grid row: why it is
// no puzzle (the stray character splitting the run, or the count of cells).
// Nothing for any other line.
std::optional<LineProblem> DamagedPuzzleLine(const TextLine& line, std::string_view trimmed);

// A line of frame characters only: '-', '=', '+', '|', '*', ':', box-drawing
// characters and blanks. Read after rows, so "*********" stays a row.
bool IsFrameLine(std::string_view trimmed);
// A frame line with more than dashes, bars and blanks ('+', '=', '*', ':',
// box drawing): a ruling, never a row of empty cells written with dashes.
bool HasJunctions(std::string_view trimmed);

// Words rather than cells: at least two letters and no long run of cells.
bool IsTitleLine(std::string_view trimmed);

}  // namespace quilvane
