// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Lets the user pick one puzzle of many.

#include <optional>
#include <vector>

#include "puzzle_text/puzzle_text.h"

class QWidget;

namespace quilvane {

// A file of many puzzles: a small dialog lists them (puzzle_list_entries.h)
// to pick one, under a heading that says what was skipped. The index
// picked, or nothing when cancelled.
std::optional<std::size_t> PickPuzzle(const PuzzleText& text, QWidget* parent);

}  // namespace quilvane
