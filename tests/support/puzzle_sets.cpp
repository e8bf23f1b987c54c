// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Reads the public puzzle collections for tests and benchmarks.

#include "puzzle_sets.h"

#include <fstream>

#include "digit_grid_text.h"

namespace quilvane::testing_grids {

std::optional<std::vector<DigitGrid>> LoadPuzzleSet(const std::string& fileName) {
  std::ifstream in(std::string(QUILVANE_PUZZLE_SETS_DIR) + "/" + fileName);
  if (!in) return std::nullopt;
  std::vector<DigitGrid> puzzles;
  std::string line;
  while (std::getline(in, line)) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (line.size() < kCellCount || line[0] == '#') continue;
    puzzles.push_back(GridFromText(line.substr(line.size() - kCellCount)));
  }
  return puzzles;
}

}  // namespace quilvane::testing_grids
