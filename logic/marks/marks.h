// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Pencil marks: how a cell's small text holds them, toggling, clearing peers and filling in all.

#include <optional>
#include <string>
#include <string_view>

#include "cells/digit_mask.h"
#include "grid/grid_model.h"

namespace quilvane {

// Marks are temporary numbers: a cell whose text is small holds its marks as
// that text, the distinct digits 1..9 in rising order ("28"). Every check
// and the search ignore small text, so marks never count as entries.

// The digits a text names when it is marks: distinct digits 1..9 in rising
// order; the empty text is no marks. Nothing for any other text.
std::optional<DigitMask> ReadMarks(std::string_view text);
// The text that holds the marks: "28" for 2 and 8.
std::string MarksText(DigitMask marks);

// The cell's marks: nothing when it holds an entry or small text that is not marks.
std::optional<DigitMask> MarksOf(const Cell& cell);

// The digit a cell's entry reads, given or the player's; 0 when the cell
// holds no entry or one that reads outside 1..9.
int EntryDigit(const Cell& cell);

// Adds or removes one mark (1..9) in a free cell that holds no entry. A cell
// left with no marks goes back to the full-size look, empty. False when the
// cell is locked, holds an entry, or holds small text that is not marks.
bool ToggleMark(Grid& grid, int index, int digit);

// Writes the cell's marks as its small text, whatever it held; no marks
// leave it empty at full size.
void SetMarks(Grid& grid, int index, DigitMask marks);

// Takes digit (1..9) out of the marks of the cell's row, column and box.
void RemoveMarkFromPeers(Grid& grid, int index, int digit);

// The digits that no entry among the cell's peers reads (givens and the
// player's numbers alike): its marks once all are filled in.
DigitMask AllowedDigits(const Grid& grid, int index);

// Every free cell without an entry gets its AllowedDigits as marks.
void FillInAllMarks(Grid& grid);

}  // namespace quilvane
