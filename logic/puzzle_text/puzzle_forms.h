// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The forms a puzzle can be saved in, for Quilvane and for other programs.

#include <optional>
#include <string>

#include "puzzle_text/puzzle_cells.h"
#include "puzzle_text/saved_game.h"

namespace quilvane {

enum class SaveForm {
  Game,        // the saved game: everything, to carry on (saved_game.h)
  PuzzleLine,  // the givens as one 81-cell line, '.' empty
  SudoCue,     // SudoCue's .sdk: the givens as nine rows of nine, '.' empty
};

// The file's text; empty when it would be too large to open again (only a
// game whose cells hold megabytes of text gets there). A game with facts
// (its clock and level) is written in format 2.
std::optional<std::string> WritePuzzleAs(const PuzzleCells& cells, SaveForm form,
                                         const std::optional<GameFacts>& facts = std::nullopt);

}  // namespace quilvane
