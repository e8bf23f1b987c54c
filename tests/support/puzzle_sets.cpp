// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Reads the public puzzle collections for tests and benchmarks.

#include "puzzle_sets.h"

#include <stdexcept>

#include "digit_grid_text.h"
#include "puzzles.h"

namespace quilvane::testing_grids {

std::optional<std::vector<DigitGrid>> LoadPuzzleSet(const std::string& fileName) {
  std::vector<std::string> texts;
  try {
    texts = quilvane::LoadPuzzleSet(fileName);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
  std::vector<DigitGrid> puzzles;
  puzzles.reserve(texts.size());
  for (const std::string& text : texts) puzzles.push_back(GridFromText(text));
  return puzzles;
}

}  // namespace quilvane::testing_grids
