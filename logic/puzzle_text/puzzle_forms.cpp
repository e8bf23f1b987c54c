// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Writing a puzzle in each form it can be saved in.

#include "puzzle_text/puzzle_forms.h"

#include "puzzle_text/saved_game.h"

namespace quilvane {

std::optional<std::string> WritePuzzleAs(const PuzzleCells& cells, SaveForm form,
                                         const std::optional<GameFacts>& facts) {
  const std::string line = PuzzleLine(cells);
  switch (form) {
    case SaveForm::Game:
      return facts ? WritePuzzleFile(cells, *facts) : WritePuzzleFile(cells);
    case SaveForm::PuzzleLine:
      return line + "\n";
    case SaveForm::SudoCue: {
      std::string rows;
      for (std::size_t row = 0; row < 9; ++row) rows += line.substr(9 * row, 9) + "\n";
      return rows;
    }
  }
  return std::nullopt;
}

}  // namespace quilvane
