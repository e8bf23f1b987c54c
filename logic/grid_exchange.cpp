// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Where the grid meets puzzle text, counts and hints.

#include "grid_exchange.h"

#include "cells/puzzle_givens.h"
#include "cells/units.h"
#include "commands/player_editing.h"
#include "commands/validation.h"
#include "grid/numeric_reading.h"
#include "marks/marks.h"

namespace quilvane {
namespace {

// Goes through Edit so the window redraws the cell; text and look are set together, with small
// meaning an 8-point temporary number.
void Write(Grid& grid, int index, const std::string& text, bool small) {
  Cell& cell = grid.Edit(index);
  cell.text = text;
  SetSmall(cell, small);
}

}  // namespace

PuzzleCells CellsOfGrid(const Grid& grid) {
  PuzzleCells cells;
  for (int index = 0; index < kCellCount; ++index) {
    const Cell& cell = grid[index];
    if (cell.text.empty()) continue;
    // Size decides before locking: "5" at 8 points is Temporary even in a locked cell; a full-size
    // entry is Entry when free, Given when locked.
    const CellKind kind = !HoldsEntry(cell) ? CellKind::Temporary
                          : cell.enabled    ? CellKind::Entry
                                            : CellKind::Given;
    cells[index] = {kind, cell.text};
  }
  return cells;
}

std::optional<PuzzleCells> CellsOfGame(const Grid& grid) {
  PuzzleCells cells = CellsOfGrid(grid);
  bool any = false;
  for (int index = 0; index < kCellCount; ++index) {
    // Blanking the search's tries first means a game kept mid-search holds only the player's
    // cells; `any` is judged after that blanking.
    if (grid.searchTries[index]) cells[index] = {};
    any = any || !cells[index].text.empty();
  }
  if (!any) return std::nullopt;
  return cells;
}

PuzzleCells PuzzleOfGrid(const Grid& grid) {
  CellSet locked, filled;
  for (int index = 0; index < kCellCount; ++index) {
    locked[index] = !grid[index].enabled;
    filled[index] = HoldsEntry(grid[index]);
  }
  // PuzzleCellsOf chooses between the locked cells and the typed entries; whichever it picks is
  // copied out, every cell marked Given.
  const CellSet puzzle = PuzzleCellsOf(locked, filled);
  PuzzleCells cells;
  for (int index = 0; index < kCellCount; ++index) {
    if (puzzle[index]) cells[index] = {CellKind::Given, grid[index].text};
  }
  return cells;
}

bool LoadPuzzle(Grid& grid, WindowServices& window, const PuzzleCells& cells) {
  for (int index = 0; index < kCellCount; ++index) {
    const bool given = cells[index].kind == CellKind::Given;
    // Only givens are written before validation, so it judges the puzzle alone; resetting enabled
    // clears locks left from the previous puzzle.
    Write(grid, index, given ? cells[index].text : std::string(), false);
    grid.Edit(index).enabled = true;
  }
  const bool verdict = RunValidateCommand(grid, window);
  for (int index = 0; index < kCellCount; ++index) {
    const CellContent& cell = cells[index];
    // Cells validation locked are the givens and keep their text; free cells get entries at full
    // size or temporary numbers small, and any other kind stays empty.
    if (!grid[index].enabled) continue;
    if (cell.kind == CellKind::Entry) Write(grid, index, cell.text, false);
    if (cell.kind == CellKind::Temporary) Write(grid, index, cell.text, true);
  }
  return verdict;
}

std::optional<DigitGrid> GivenDigits(const Grid& grid) {
  DigitGrid digits{};
  for (int index = 0; index < kCellCount; ++index) {
    const Cell& cell = grid[index];
    // Free cells stay 0. A given reading "12" or "0" fails the whole grid rather than yielding a
    // digit no solution can hold.
    if (cell.enabled || !HoldsEntry(cell)) continue;
    const int value = ReadNumber(cell.text);
    if (value < 1 || value > 9) return std::nullopt;
    digits[index] = static_cast<std::uint8_t>(value);
  }
  return digits;
}

HintGrid HintGridOf(const Grid& grid) {
  HintGrid hint;
  for (int index = 0; index < kCellCount; ++index) {
    const Cell& cell = grid[index];
    if (!HoldsEntry(cell)) {
      // A cell without an entry gives its marks, or 0 when its text is not marks; hasMarks turns
      // true at the first nonzero mask.
      hint.marks[index] = MarksOf(cell).value_or(0);
      hint.hasMarks = hint.hasMarks || hint.marks[index] != 0;
      continue;
    }
    // Readings are stored unchecked; IsSolvedGrid does the 1..9 test itself.
    hint.values[index] = ReadNumber(cell.text);
    hint.given[index] = !cell.enabled;
  }
  return hint;
}

namespace {

// The eliminations cell by cell, from the marks the hint read.
void RemoveMarks(Grid& grid, const std::vector<Elimination>& eliminations) {
  for (const Elimination& gone : eliminations) {
    const Cell& cell = grid[gone.cell];
    if (!cell.enabled || HoldsEntry(cell)) continue;
    // An unmarked empty cell first takes every digit its peers allow, so the elimination leaves
    // the rest: allowed 2, 5 and 7, with 5 eliminated, leaves 2 and 7.
    DigitMask marks = MarksOf(cell).value_or(0);
    if (marks == 0) marks = AllowedDigits(grid, gone.cell);
    SetMarks(grid, gone.cell, marks & ~DigitBit(gone.digit));
  }
}

}  // namespace

bool ApplyHint(Grid& grid, const Hint& hint) {
  if (hint.offersMarks) {
    // Filling in every mark ends the hint here; its eliminations and placement wait for a later
    // hint.
    FillInAllMarks(grid);
    return true;
  }
  if (const std::optional<Placement>& mark = hint.missingMark) {
    SetMarks(grid, mark->cell, MarksOf(grid[mark->cell]).value_or(0) | DigitBit(mark->digit));
    return true;
  }
  RemoveMarks(grid, hint.eliminations);
  // Eliminations come before the placement. True when a digit went in or any elimination was
  // listed, even if each eliminated cell was skipped.
  const bool placed = hint.placement && PlaceDigit(grid, hint.placement->cell, hint.placement->digit, true);
  return placed || !hint.eliminations.empty();
}

bool IsSolvedGrid(const Grid& grid) {
  const HintGrid reading = HintGridOf(grid);
  // Without a locked entry the grid was never validated, so it never counts as solved; the 1..9
  // test below also catches empty cells, which read 0.
  if (reading.given.none()) return false;
  for (int index = 0; index < kCellCount; ++index) {
    const int value = reading.values[index];
    if (value < 1 || value > 9) return false;
    if (RepeatsAmongPeers(index, [&](int peer) { return reading.values[peer]; })) return false;
  }
  return true;
}

}  // namespace quilvane
