// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The saved game, formats 1 and 2. Other programs see a one-line puzzle
// followed by comments:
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
// missing "# end" or anything but blank lines after it.
//
// Format 2 is format 1 with what the game has cost so far: "# time SECONDS"
// (the clock, at most nine digits) and, for a puzzle the program made,
// "# level NAME" (lowercase letters), each at most once, anywhere between the
// header and "# end". Writers put them right after the header. A format 1
// file reads as a game with no time spent and no level.
//
// Format 3 is format 2 with "# help" (at most once, among the facts): the
// game had help (a hint that told a digit, the computer's solution, a check
// for mistakes), so it earns no best time. Writers use format 3 only for a
// game with help, so that a game without any stays readable by versions that
// know format 2 alone. A later format gets a new number on line 2; this
// version refuses numbers other than 1 to 3.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "cells/digit_grid.h"
#include "puzzle_text/puzzle_cells.h"
#include "puzzle_text/puzzle_size_limit.h"
#include "puzzle_text/read_error.h"
#include "puzzle_text/text_lines.h"

namespace quilvane {

// What a game has cost beyond its cells (formats 2 and 3).
struct GameFacts {
  std::int64_t seconds = 0;  // 0..999,999,999
  std::string level;         // empty: not a puzzle the program made
  bool helped = false;       // format 3
  bool operator==(const GameFacts&) const = default;
};

struct SavedGame {
  PuzzleCells cells;
  GameFacts facts;
};

// The saved game, format 1. Empty when it would be larger than kMaxPuzzleBytes (only
// cells holding megabytes of text get there), as it could not be opened again.
std::optional<std::string> WritePuzzleFile(const PuzzleCells& cells);
// The same in format 2 (3 when the game had help), with the facts; seconds
// are clamped to what the format holds, and a level that is not lowercase
// letters is left out.
std::optional<std::string> WritePuzzleFile(const PuzzleCells& cells, const GameFacts& facts);
// What to tell the player when WritePuzzleFile gives nothing.
std::string TooLargeToSaveMessage();

// True for a comment line that claims to open a saved game (of any format).
bool IsSavedGameHeader(std::string_view trimmed);

// Reads a saved game from its header line on; firstLine holds the givens of
// the puzzle line above the header. The format is described above.
std::variant<SavedGame, ReadError> ReadSavedGame(const TextLine& header, LineCursor& lines,
                                                   const DigitGrid& firstLine);

}  // namespace quilvane
