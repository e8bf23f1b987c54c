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
//   The saved game, below.
//
// The saved game, format 1. Other programs see a one-line puzzle followed by
// comments:
//
//   53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79
//   # Quilvane saved game, format 1
//   # entry r1c3 4
//   # temporary r1c4 6
//   # given r2c2 12
//   # entry r9c1 %E2%9C%93
//   # end
//
// Line 1 holds every given whose text is one digit 1-9, '.' for every other
// cell. Line 2 names the format. Then one line per remaining cell that is not
// empty: "# KIND rRcC TEXT", KIND one of given, entry, temporary, or empty (an
// empty cell that still carries text, which the window never makes, kept so
// that any grid round-trips), R and C from 1 to 9, cells in index order. TEXT
// is the cell's bytes with every byte outside '!'..'~', and '%' itself,
// written as '%' and two uppercase hex digits; an empty text leaves the field
// out. "# end" closes the game, so a file cut short is noticed. Reading
// accepts blank lines between these lines, runs of blanks between fields and
// lowercase hex, and refuses anything else after the header: a cell listed
// twice (line 1 counts), an unknown kind, a damaged cell name or escape, a
// missing "# end" or anything but blank lines after it. A later format gets a new
// number on line 2; this version refuses numbers other than 1.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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
};

struct ReadError {
  int line = 0;  // 1-based; 0 when the error concerns no one line
  std::string message;  // whole sentences for a message box, the line included
};

// Larger sizes are refused unread. The largest public collections (the
// 49,151-puzzle sudoku17 list is about 4 MB) fit four times over.
inline constexpr std::size_t kMaxPuzzleBytes = std::size_t{16} << 20;

// Time and memory grow linearly with the size of the bytes.
std::variant<PuzzleText, ReadError> ReadPuzzles(std::string_view bytes);

// The saved game. Empty when it would be larger than kMaxPuzzleBytes (only
// cells holding megabytes of text get there), as it could not be opened again.
std::optional<std::string> WritePuzzleFile(const PuzzleCells& cells);
// What to tell the player when WritePuzzleFile gives nothing.
std::string TooLargeToSaveMessage();

// 81 characters: each given whose text is one digit 1-9 as that digit, '.'
// for every other cell. No line end.
std::string PuzzleLine(const PuzzleCells& cells);

// A puzzle read as givens: Given cells holding their digit, the rest empty.
PuzzleCells CellsOfGivens(const DigitGrid& givens);

}  // namespace quilvane
