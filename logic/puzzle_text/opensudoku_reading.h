// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// OpenSudoku collections: XML whose <game data="..."/> elements hold the puzzles.

#include <string_view>
#include <variant>

#include "puzzle_text/puzzle_reading.h"
#include "puzzle_text/read_error.h"

namespace quilvane {

// The text opens, after blanks and line ends, with "<?xml" or "<opensudoku".
bool IsOpenSudoku(std::string_view text);

// Each game's data attribute, 81 digits with 0 for an empty cell, becomes a
// puzzle on the line of its <game tag; a game whose data is anything else is
// skipped and counted. Comments, processing instructions and CDATA are passed
// over; no entity is expanded, as game data never needs one.
std::variant<PuzzleText, ReadError> ReadOpenSudoku(std::string_view text);

}  // namespace quilvane
