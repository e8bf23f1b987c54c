// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The one bridge between the text grid and the digit world of puzzle text, counts and hints.

#include <optional>

#include "cells/digit_grid.h"
#include "grid/grid_model.h"
#include "grid/window_services.h"
#include "hints/hint_types.h"
#include "puzzle_text/puzzle_cells.h"

// The grid as puzzle text sees it, and back: what Save, Copy, Open, Paste and
// a new puzzle exchange with the grid.
namespace quilvane {

// Everything needed to carry on: locked cells holding an entry are givens,
// free cells holding one are the player's entries, any other cell with text
// holds a temporary number.
PuzzleCells CellsOfGrid(const Grid& grid);

// The same, but as the player has it: cells a search under way is trying are
// empty, as its tries are not the player's. Nothing when every cell is empty
// (there is no game to keep).
std::optional<PuzzleCells> CellsOfGame(const Grid& grid);

// The puzzle alone: its givens, or, before anything is locked, the entries
// as typed (what the user has entered so far is the puzzle).
PuzzleCells PuzzleOfGrid(const Grid& grid);

// Puts a puzzle into the grid as if it were typed and validated: every cell
// emptied, unlocked and at full size, the givens typed, VALIDATE THE GRID run
// (its "Input Error!" on a repeat, COMPUTER SOLUTION enabled otherwise), then
// the entries and temporary numbers put into the free cells. Returns the
// validation's verdict. The temporary-number toggle and the test list stay.
bool LoadPuzzle(Grid& grid, WindowServices& window, const PuzzleCells& cells);

// The givens as digits, for counting solutions; nothing when a given does not
// read 1..9, as no solution can hold it.
std::optional<DigitGrid> GivenDigits(const Grid& grid);

// The grid as the player has it, for a hint: each entry's reading (givens
// and the player's numbers alike), locked cells as the puzzle, and apart
// from them each cell's marks (its temporary numbers, when they are marks).
HintGrid HintGridOf(const Grid& grid);

// Does what the hint says, as Apply Hint: puts its digit in at full size
// (the digit leaving its peers' marks), takes the candidates it rules out
// from the marks, adds the mark it says is missing, or fills in every mark
// when its next step needs them. An empty cell without marks that loses a
// candidate gets as marks the other digits its peers allow, as the hint saw
// it. False when the hint asks for nothing (a hint on the puzzle itself, a
// complete grid).
bool ApplyHint(Grid& grid, const Hint& hint);
// A validated puzzle is solved when every cell holds an entry reading 1..9
// and no entry repeats among its peers (a puzzle with one solution then
// holds exactly it).
bool IsSolvedGrid(const Grid& grid);

}  // namespace quilvane
