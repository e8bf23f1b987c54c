// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// What the fuzzers share: aborting on a broken property, counting lines, the puzzle table's solutions.

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <vector>

#include "digit_grid_text.h"
#include "puzzles.h"

namespace quilvane::fuzzing {

// A property that must hold for every input: when it does not, the fuzzer
// stops here and keeps the input.
inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", what);
  std::abort();
}

// Lines as the readers number them: "\n", "\r\n" and a lone '\r' each end
// one, and text after the last line end is one more.
inline int LineCount(std::string_view text) {
  int lines = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const bool crlf = text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n';
    if (!crlf && (text[k] == '\n' || text[k] == '\r')) ++lines;
  }
  const bool openLastLine = !text.empty() && text.back() != '\n' && text.back() != '\r';
  return lines + (openLastLine ? 1 : 0);
}

// The solutions of the puzzle table (QUILVANE_PUZZLES_TSV), read once, at
// the first call: grids to start from.
inline const std::vector<DigitGrid>& TableSolutions() {
  static const std::vector<DigitGrid> solutions = [] {
    std::vector<DigitGrid> found;
    try {
      for (const Puzzle& puzzle : LoadPuzzles()) {
        if (puzzle.result != "NONE") found.push_back(testing_grids::GridFromText(puzzle.result));
      }
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      std::abort();
    }
    return found;
  }();
  return solutions;
}

}  // namespace quilvane::fuzzing
