// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Puzzles as text: what Open, Paste, the command line and drag and drop read,
// and what Save and Copy write. The window fetches the bytes itself and hands
// them over whole; nothing here touches files or the clipboard.
//
// Forms read (UTF-8 or ASCII; "\n", "\r\n" or "\r" line ends; a leading UTF-8
// byte order mark is skipped; blanks and tabs around a line are ignored; a
// line whose first other character is '#' is a comment, as are blank lines):
//
//   One puzzle on a line: 81 cells, digits 1-9 given, '.', '0', '-', '*' or
//   '_' empty. A file may hold many such lines; each becomes a puzzle.
//
//   Nine lines of nine cells: empty cells '.', '0', '*' or '_'; the
//   separators '|', '-', '+', blanks and tabs are ignored anywhere in a row,
//   and lines holding only separators are skipped.
//
//   A line with more than nine cells counted the nine-line way (or exactly 81
//   one-line cells, so 81 dashes are an empty puzzle) is a one-line puzzle;
//   otherwise it is a grid row; once a grid has begun, every line up to its
//   ninth row is read as a row. Grids and one-line puzzles may be mixed.
//
//   The saved game (saved_game.h).

#include <cstddef>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "cells/digit_grid.h"
#include "puzzle_text/puzzle_cells.h"
#include "puzzle_text/puzzle_size_limit.h"
#include "puzzle_text/read_error.h"
#include "puzzle_text/saved_game.h"

namespace quilvane {

// Kept as digits, not cells: a list of 49,151 puzzles then costs about 4 MB
// rather than the 160 MB that 81 strings each would.
struct FoundPuzzle {
  DigitGrid givens{};  // 0 for an empty cell
  int line = 0;        // 1-based line where the puzzle starts
};

struct PuzzleText {
  // One or more, in the order they appear. For a saved game, the one on line 1.
  std::vector<FoundPuzzle> puzzles;
  // Set only when the text is a saved game: everything it holds.
  std::optional<PuzzleCells> savedGame;
  // A saved game's time and level; none for anything else.
  GameFacts facts;
};

// Time and memory grow linearly with the size of the bytes.
std::variant<PuzzleText, ReadError> ReadPuzzles(std::string_view bytes);

}  // namespace quilvane
