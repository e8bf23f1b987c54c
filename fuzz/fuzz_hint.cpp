// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Every claim of every hint (the placement, each elimination, the mark it
// says is missing) against a known solution, as the input's bytes choose
// (see hint_round.h). An even first byte: a solution of the puzzle table,
// relabelled and shuffled, with cells blanked and random sound marks (now
// and then one lacking the solution's digit, or one an entry rules out);
// FindHint judges it, then hint after hint is applied to the marks to the
// end, each shown on the marks and agreeing with the solution, and FindHint
// judges the result with one entry made wrong, which it must report. An odd
// one: a top95 puzzle, shuffled, partly filled and marked, walked for a few
// placements with every step of every technique checked at each position.
// Any disagreement aborts.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "fuzz_checks.h"
#include "digit_grid_text.h"
#include "hint_round.h"
#include "puzzles.h"
#include "solving/solution_count.h"

namespace {

using quilvane::fuzzing::TableSolutions;

using quilvane::DigitGrid;


// Hard rounds stop after this many placements: many short rounds, starting
// all along the solving path, reach more positions in a fuzzer's time than a
// few long ones.
constexpr int kHardRoundPlacements = 4;

const std::vector<quilvane::testing_grids::HardPuzzle>& HardPuzzles() {
  static const std::vector<quilvane::testing_grids::HardPuzzle> puzzles = [] {
    std::vector<quilvane::testing_grids::HardPuzzle> found;
    try {
      for (const std::string& text : quilvane::LoadPuzzleSet("top95.txt")) {
        quilvane::testing_grids::HardPuzzle puzzle{quilvane::testing_grids::GridFromText(text), {}};
        if (quilvane::CountSolutions(puzzle.givens, &puzzle.solution) == quilvane::SolutionCount::One) {
          found.push_back(puzzle);
        }
      }
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s\n", error.what());
      std::abort();
    }
    return found;
  }();
  return puzzles;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quilvane::testing_grids::ByteSource bytes(data, size);
  quilvane::testing_grids::RoundCounts counts;
  namespace grids = quilvane::testing_grids;
  const std::string error = bytes.Next() % 2 == 0
                                ? grids::HintRoundError(TableSolutions(), bytes, counts)
                                : grids::HardRoundError(HardPuzzles(), bytes, counts, kHardRoundPlacements);
  if (!error.empty()) {
    std::fprintf(stderr, "%s\n", error.c_str());
    std::abort();
  }
  return 0;
}
