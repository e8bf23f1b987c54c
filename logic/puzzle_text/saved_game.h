// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

#include <string_view>
#include <variant>

#include "cells/digit_grid.h"
#include "puzzle_text/puzzle_text.h"
#include "puzzle_text/text_lines.h"

namespace quilvane {

// True for a comment line that claims to open a saved game (of any format).
bool IsSavedGameHeader(std::string_view trimmed);

// Reads a saved game from its header line on; firstLine holds the givens of
// the puzzle line above the header. The format is described in puzzle_text.h.
std::variant<PuzzleCells, ReadError> ReadSavedGame(const TextLine& header, LineCursor& lines,
                                                   const DigitGrid& firstLine);

}  // namespace quilvane
