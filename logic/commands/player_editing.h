// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// What the player's board may do to a cell: put a number in, clear it, never touch a given.

#include <array>
#include <bitset>

#include "grid/grid_model.h"

namespace quilvane {

// A given (a locked cell) can be selected but never changed.
inline bool MayChange(const Grid& grid, int index) { return grid[index].enabled; }

// Puts digit (1..9) into a free cell at full size, replacing whatever it
// held; with removeMarks, the digit leaves the marks of its peers. False when
// the cell is locked.
bool PlaceDigit(Grid& grid, int index, int digit, bool removeMarks);

// Empties a free cell: its number or its marks. False when the cell is locked.
bool ClearCell(Grid& grid, int index);

// The cells whose entry (given or the player's) reads the same as an entry
// among their peers.
std::bitset<kCellCount> RepeatedEntries(const Grid& grid);

// How many of each digit 1..9 (at [digit - 1]) are still to place: nine
// less the entries, givens included, that read it; never below none, so a
// repeated digit counts as placed.
std::array<int, 9> DigitsToPlace(const Grid& grid);

}  // namespace quilvane
