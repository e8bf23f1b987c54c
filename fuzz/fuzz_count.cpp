// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The solution counter against the plain reference counter, on grids the
// input's bytes make: a solution from the puzzle table, relabelled and
// shuffled, with cells blanked (from none to all), and on the fuller grids a
// few cells overwritten with any value, 0 and values above 9 included, so
// that repeats, wrong givens and dead ends deep in the search all occur.
// The counts must agree; a unique solution must be the reference's, any
// other solution must complete the givens, and no solution must leave the
// caller's grid alone. Any disagreement aborts.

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
#include "reference_count.h"
#include "solving/solution_count.h"

namespace {

using quilvane::fuzzing::TableSolutions;

using quilvane::DigitGrid;
using quilvane::SolutionCount;
using quilvane::testing_grids::ByteSource;


// Overwritten cells only on grids at least about half full: on sparse
// grids an unlucky value can hide a contradiction that the reference,
// having no propagation, would take far too long to prove.
DigitGrid GridFrom(ByteSource& bytes) {
  const std::vector<DigitGrid>& solutions = TableSolutions();
  const DigitGrid& solution = solutions[bytes.Below(static_cast<int>(solutions.size()))];
  DigitGrid grid = quilvane::testing_grids::Transformed(solution, bytes);
  const int threshold = bytes.Below(17);  // sixteenths of the cells blanked
  int bits = 0;
  for (int cell = 0; cell < quilvane::kCellCount; ++cell) {
    if (cell % 2 == 0) bits = bytes.Next();
    if (((bits >> (4 * (cell % 2))) & 15) < threshold) grid[cell] = 0;
  }
  const int overwrites = threshold <= 8 ? bytes.Below(4) : 0;
  for (int k = 0; k < overwrites; ++k) {
    const int cell = bytes.Below(quilvane::kCellCount);
    grid[cell] = static_cast<std::uint8_t>(bytes.Below(12));
  }
  return grid;
}

std::string Disagreement(const DigitGrid& grid) {
  const quilvane::testing_grids::ReferenceCount reference = quilvane::testing_grids::CountByBacktracking(grid);
  DigitGrid solution{};
  solution[0] = 10;  // a mark that a count of none must leave in place
  const SolutionCount count = quilvane::CountSolutions(grid, &solution);
  if (static_cast<int>(count) != reference.solutions) {
    return "counted " + std::to_string(static_cast<int>(count)) + ", reference " + std::to_string(reference.solutions);
  }
  switch (count) {
    case SolutionCount::None: return solution[0] == 10 ? "" : "solution changed with none";
    case SolutionCount::One: return solution == reference.first ? "" : "not the reference's solution";
    case SolutionCount::Many:
      return quilvane::testing_grids::CompletesGivens(grid, solution) ? "" : "not a solution";
  }
  return "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ByteSource bytes(data, size);
  const DigitGrid grid = GridFrom(bytes);
  const std::string error = Disagreement(grid);
  if (!error.empty()) {
    std::fprintf(stderr, "%s: %s\n", error.c_str(), quilvane::testing_grids::TextFromGrid(grid).c_str());
    std::abort();
  }
  return 0;
}
