// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// One line of puzzle text: its shape, and its cells read as givens.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "cells/digit_grid.h"
#include "puzzle_text/read_error.h"
#include "puzzle_text/text_lines.h"

namespace quilvane {

// What a non-blank, non-comment line is taken for; see puzzle_text.h.
enum class LineShape { PuzzleLine, GridRow, Separators };
LineShape ShapeOf(std::string_view trimmed);

using GridRow = std::array<std::uint8_t, 9>;

// trimmed is Trimmed(line.text); errors name the line and, for a stray
// character, its column in the untrimmed line.
std::optional<ReadError> ReadPuzzleLine(const TextLine& line, std::string_view trimmed, DigitGrid& givens);
std::optional<ReadError> ReadGridRow(const TextLine& line, std::string_view trimmed, GridRow& row);

// "Line 4: " and the rest, as every error about one line reads.
ReadError LineError(int line, std::string_view what);

}  // namespace quilvane
