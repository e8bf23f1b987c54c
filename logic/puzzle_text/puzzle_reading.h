// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Puzzles as text: what Open, Paste, the command line and drag and drop read,
// and what Save and Copy write. The window fetches the bytes itself and hands
// them over whole; nothing here touches files or the clipboard.
//
// Forms read (UTF-8, ASCII, or UTF-16 with a byte order mark; "\n",
// "\r\n" or "\r" line ends; a leading UTF-8 byte order mark is skipped;
// blanks and tabs around a line are ignored; a line whose first other
// character is '#' is a comment, as are blank lines):
//
//   One puzzle on a line: a run of 81 cells, digits 1-9 given, '.', '0',
//   '-', '*' or '_' empty, with anything before or after it that is not a
//   cell (a hash column, a rating, " #Easy"). A file may hold many.
//
//   Nine lines of nine cells, plain, spaced, framed, box-drawn or as
//   spreadsheet rows (grid_rows.h); lines of frame characters are skipped.
//   Grids and one-line puzzles may be mixed; the reading then says so.
//
//   Lines of words (a title, "Grid 01", "[Puzzle]", a program's name) are
//   skipped; the last one before a grid becomes its title.
//
//   An OpenSudoku XML collection (opensudoku_reading.h).
//
//   The saved game (saved_game.h).
//
// A line that looks like a puzzle but cannot be read, or a grid cut short,
// is skipped and counted when the text holds other puzzles; a text with no
// puzzle at all is refused with the first such problem.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "cells/digit_grid.h"
#include "puzzle_text/puzzle_cells.h"
#include "puzzle_text/puzzle_lines.h"
#include "puzzle_text/puzzle_size_limit.h"
#include "puzzle_text/read_error.h"
#include "puzzle_text/saved_game.h"
#include "text/translation.h"

namespace quilvane {

// Kept as digits, not cells: a list of 49,151 puzzles then holds about 6 MB
// rather than the 160 MB that 81 strings each would.
struct FoundPuzzle {
  DigitGrid givens{};  // 0 for an empty cell
  int line = 0;        // 1-based line where the puzzle starts
  std::string title;   // the line of words above a nine-line grid, if any
};

struct PuzzleText {
  // One or more, in the order they appear. For a saved game, the one on line 1.
  std::vector<FoundPuzzle> puzzles;
  // Set only when the text is a saved game: everything it holds.
  std::optional<PuzzleCells> savedGame;
  // A saved game's time and level; none for anything else.
  GameFacts facts;
  // Lines and grids passed over as damaged, and the first of them.
  int skipped = 0;
  LineProblem firstSkipped;
  // Both one-line puzzles and nine-line grids were found.
  bool mixedForms = false;
};

// Called now and then with the bytes read so far and in all; returning
// false stops the reading, which then gives kReadingStopped in the user's language.
using ReadProgress = std::function<bool(std::size_t done, std::size_t total)>;
inline constexpr std::string_view kReadingStopped = QUILVANE_TR_NOOP("Reading", "The reading was stopped");

// Time and memory grow linearly with the size of the bytes.
std::variant<PuzzleText, ReadError> ReadPuzzles(std::string_view bytes, const ReadProgress& progress = {});

// What a reading found, for the player: "1,464 puzzles; line 60 skipped:
// 80 cells; a puzzle line needs 81".
std::string ReadingSummary(const PuzzleText& text);

// 1464 as "1,464".
std::string WithThousands(std::size_t count);

}  // namespace quilvane
