// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// One round of checking every claim hints make against a known solution,
// shared by the hint fuzzer (bytes from libFuzzer) and a fixed-seed test
// (bytes from a generator). The bytes choose a solution from the list, a
// relabelling and a shuffle that keep it valid, the cells to blank, which
// filled cells are entries rather than givens, the player's marks (sound,
// with random extras, now and then one lacking the solution's digit), and a
// wrong entry. FindHint judges the grid; then hint after hint is applied to
// the marks as Apply Hint does until the grid is solved, each checked
// against the solution and the marks the player sees; FindHint judges the
// result, and then the result with one wrong entry, which it must report.

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "cells/candidates.h"
#include "cells/digit_grid.h"
#include "grid/grid_model.h"
#include "grid_exchange.h"
#include "hints/eliminations.h"
#include "hints/hint.h"
#include "hints/mark_checks.h"
#include "hints/singles.h"
#include "hints/technique_hint.h"
#include "hints/technique_list.h"
#include "marks/marks.h"
#include "shown_steps.h"
#include "solving/solution_count.h"

namespace quilvane::testing_grids {

// Past the end it gives zeros, so short inputs still make a round.
class ByteSource {
 public:
  ByteSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  int Next() { return position_ < size_ ? data_[position_++] : 0; }
  int Below(int bound) { return bound <= 1 ? 0 : Next() % bound; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t position_ = 0;
};

// A permutation of 0..count-1 picked by the bytes (Fisher-Yates).
template <std::size_t count>
std::array<int, count> Permutation(ByteSource& bytes) {
  std::array<int, count> order{};
  std::iota(order.begin(), order.end(), 0);
  for (int k = static_cast<int>(count) - 1; k > 0; --k) std::swap(order[k], order[bytes.Below(k + 1)]);
  return order;
}

// Row and column orders that keep bands and stacks together.
inline std::array<int, 9> LineOrder(ByteSource& bytes) {
  const std::array<int, 3> bands = Permutation<3>(bytes);
  std::array<int, 9> lines{};
  for (int band = 0; band < 3; ++band) {
    const std::array<int, 3> within = Permutation<3>(bytes);
    for (int k = 0; k < 3; ++k) lines[3 * band + k] = 3 * bands[band] + within[k];
  }
  return lines;
}

// A relabelling of the digits, an order of rows and columns within the
// rules, and maybe a transposition: what it does to a valid grid keeps it valid.
struct GridShuffle {
  std::array<int, 9> digits;
  std::array<int, 9> rows;
  std::array<int, 9> columns;
  bool transpose;
};

inline GridShuffle ShuffleOf(ByteSource& bytes) {
  const std::array<int, 9> digits = Permutation<9>(bytes);
  const std::array<int, 9> rows = LineOrder(bytes);
  const std::array<int, 9> columns = LineOrder(bytes);
  return {digits, rows, columns, (bytes.Next() & 1) != 0};
}

// Empty cells stay empty.
inline DigitGrid Shuffled(const DigitGrid& grid, const GridShuffle& shuffle) {
  DigitGrid result{};
  for (int row = 0; row < 9; ++row) {
    for (int column = 0; column < 9; ++column) {
      const int from = shuffle.transpose ? IndexOf(shuffle.columns[column], shuffle.rows[row])
                                         : IndexOf(shuffle.rows[row], shuffle.columns[column]);
      const int digit = grid[from];
      result[IndexOf(row, column)] = static_cast<std::uint8_t>(digit == 0 ? 0 : shuffle.digits[digit - 1] + 1);
    }
  }
  return result;
}

inline DigitGrid Transformed(const DigitGrid& solution, ByteSource& bytes) {
  return Shuffled(solution, ShuffleOf(bytes));
}

// "" when every claim agrees with the solution; otherwise what went wrong.
inline std::string ClaimError(const Hint& hint, const std::array<int, kCellCount>& values,
                              const DigitGrid& solution) {
  if (hint.text.empty()) return "hint without text";
  if (!std::is_sorted(hint.highlight.begin(), hint.highlight.end()) ||
      std::adjacent_find(hint.highlight.begin(), hint.highlight.end()) != hint.highlight.end()) {
    return "highlight out of order or repeated: " + hint.text;
  }
  for (const int cell : hint.highlight) {
    if (cell < 0 || cell >= kCellCount) return "highlight off the grid: " + hint.text;
  }
  if (const auto& place = hint.placement) {
    if (place->cell < 0 || place->cell >= kCellCount || values[place->cell] != 0 ||
        solution[place->cell] != place->digit) {
      return "placement disagrees with the solution: " + hint.text;
    }
    if (!std::binary_search(hint.highlight.begin(), hint.highlight.end(), place->cell)) {
      return "placement cell not highlighted: " + hint.text;
    }
  }
  for (const Elimination& gone : hint.eliminations) {
    if (gone.cell < 0 || gone.cell >= kCellCount || values[gone.cell] != 0 || solution[gone.cell] == gone.digit) {
      return "elimination disagrees with the solution: " + hint.text;
    }
  }
  return "";
}

// How often each check had something to check, so a test can tell a round
// that checked claims from one that found nothing to check.
struct RoundCounts {
  int markHints = 0;         // hints on sound, clean marks
  int markEliminations = 0;  // ... that took candidates away
  int missingMarks = 0;      // a mark lacking the solution's digit, named
  int leftoverHints = 0;     // marks an entry rules out, taken away
  std::array<int, kTechniqueCount> steps{};  // elimination steps found, by Technique
  int uniquePuzzles = 0;     // FindHint judged a uniquely solvable puzzle
  int wrongEntries = 0;      // ... and had a wrong entry to report
};

inline constexpr const char* kManySolutionsText = "This puzzle has more than one solution, so no hint can be sure";

// From 6 to 12 sixteenths of the cells blank: the shares where walks most
// often need eliminations (fewer blanks rarely do, more leave the
// techniques stuck at once). About a fifth of the filled cells are entries,
// the rest givens.
inline HintGrid BlankedGrid(const DigitGrid& solution, ByteSource& bytes) {
  const int threshold = 6 + bytes.Below(7);
  const int entryPhase = bytes.Below(5);
  HintGrid grid;
  int bits = 0;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (cell % 2 == 0) bits = bytes.Next();
    const int draw = (bits >> (4 * (cell % 2))) & 15;
    if (draw < threshold) continue;
    grid.values[cell] = solution[cell];
    grid.given[cell] = (7 * cell + entryPhase) % 5 != 0;
  }
  return grid;
}

// The puzzle as FindHint takes it: the givens, or every entry when none is.
inline DigitGrid PuzzleOf(const HintGrid& grid) {
  DigitGrid puzzle{};
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (grid.given.none() || grid.given[cell]) puzzle[cell] = static_cast<std::uint8_t>(grid.values[cell]);
  }
  return puzzle;
}

// FindHint on a grid whose entries all agree with the solution.
inline std::string JudgementError(const HintGrid& grid, const DigitGrid& solution, RoundCounts& counts) {
  const Hint hint = FindHint(grid);
  switch (CountSolutions(PuzzleOf(grid))) {
    case SolutionCount::None: return "a puzzle cut from a solution has none";
    case SolutionCount::Many: return hint.text == kManySolutionsText ? "" : "many solutions not said: " + hint.text;
    case SolutionCount::One: break;
  }
  ++counts.uniquePuzzles;
  return ClaimError(hint, grid.values, solution);
}

inline std::string WrongEntryText(int cell, int value, int digit) {
  return "Row " + std::to_string(RowOf(cell) + 1) + ", column " + std::to_string(ColumnOf(cell) + 1) + " holds " +
         std::to_string(value) + ", but the solution has " + std::to_string(digit) + " there";
}

// One cell that is not a given gets a wrong entry (another digit, or 10, 12
// or -3): with a unique puzzle FindHint must name that cell and nothing else.
inline std::string WrongEntryError(HintGrid grid, const DigitGrid& solution, ByteSource& bytes,
                                   RoundCounts& counts) {
  std::vector<int> open;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (!grid.given[cell]) open.push_back(cell);
  }
  if (open.empty() || grid.given.none()) return "";  // with no givens the entry would join the puzzle
  const int cell = open[bytes.Below(static_cast<int>(open.size()))];
  const int pick = bytes.Below(11);
  const int value = pick < 8 ? (solution[cell] + pick) % 9 + 1 : std::array{10, 12, -3}[pick - 8];
  grid.values[cell] = value;
  const Hint hint = FindHint(grid);
  if (CountSolutions(PuzzleOf(grid)) == SolutionCount::Many) {
    return hint.text == kManySolutionsText ? "" : "many solutions not said: " + hint.text;
  }
  ++counts.wrongEntries;
  const bool named = hint.text == WrongEntryText(cell, value, solution[cell]) &&
                     hint.highlight == std::vector<int>{cell} && hint.placement == Placement{cell, solution[cell]};
  return named ? "" : "wrong entry at " + std::to_string(cell) + " not reported: " + hint.text;
}

inline std::string StepError(const EliminationStep& step, const DigitGrid& solution, RoundCounts& counts) {
  ++counts.steps[static_cast<int>(step.technique)];
  for (const Elimination& gone : step.cleared) {
    if (solution[gone.cell] == gone.digit) {
      return TechniqueName(step.technique) + " rules out the solution's " + std::to_string(gone.digit) + " at " +
             std::to_string(gone.cell) + ": " + StepText(step);
    }
  }
  return "";
}

// Every elimination the basic four find on the candidates, chosen for a
// hint or not: hints rarely get as far as a hidden pair, so this is where a
// wrong one would show. Where they and the singles find nothing, the first
// step of every technique past them is checked too (unique rectangles only
// when the grid has one solution).
inline std::string StepsError(const CandidateGrid& grid, const DigitGrid& solution, const TechniqueContext& context,
                              RoundCounts& counts) {
  std::vector<EliminationStep> steps = FindEliminations(grid);
  if (steps.empty() && !FindSingle(grid)) steps = FindStepOfEachTechnique(grid, context);
  for (const EliminationStep& step : steps) {
    if (std::string error = StepError(step, solution, counts); !error.empty()) return error;
  }
  return "";
}

// The player's grid: the givens locked, the other filled cells entries, and
// in each empty cell, as a byte of its own chooses, the digits its peers'
// entries allow but now and then one other than the solution's (marks the
// player has taken away), or one they rule out as well (a mark left over
// from an entry); in a round the bytes pick, a few cells with no marks.
inline Grid MarkedGrid(const HintGrid& cells, const DigitGrid& solution, ByteSource& bytes) {
  Grid grid;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (cells.values[cell] == 0) continue;
    Cell& entry = grid.Edit(cell);
    entry.text = std::to_string(cells.values[cell]);
    entry.enabled = !cells.given[cell];
  }
  const int dropShare = bytes.Below(12);  // sixteenths of the cells that lose a mark
  const bool someUnmarked = bytes.Below(3) == 0;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (cells.values[cell] != 0) continue;
    const DigitMask allowed = AllowedDigits(grid, cell);
    const int draw = bytes.Next();
    const int share = draw >> 4;
    const DigitMask picked = DigitBit(draw % 9 + 1);
    DigitMask marks = allowed;
    if (share < dropShare) marks &= ~picked;
    if (share == 15) marks |= picked;
    marks |= DigitBit(solution[cell]);
    SetMarks(grid, cell, someUnmarked && share == 14 ? 0 : marks);
  }
  return grid;
}

// In one round of four, the first marked cell with another mark loses the
// solution's digit: the first hint must name it. Its cell, or -1.
inline int DropOneSolutionMark(Grid& grid, const DigitGrid& solution, ByteSource& bytes) {
  if (bytes.Below(4) != 0) return -1;
  for (int cell = 0; cell < kCellCount; ++cell) {
    const DigitMask marks = MarksOf(grid[cell]).value_or(0);
    if (std::popcount(marks) < 2) continue;
    SetMarks(grid, cell, marks & ~DigitBit(solution[cell]));
    return cell;
  }
  return -1;
}

inline std::string MissingMarkText(int cell, int digit) {
  return "Row " + std::to_string(RowOf(cell) + 1) + ", column " + std::to_string(ColumnOf(cell) + 1) +
         " has no mark " + std::to_string(digit) + ", but the solution has " + std::to_string(digit) + " there";
}

// What the hint shows lies on the candidates the player sees.
inline std::string ShownError(const Hint& hint, const HintGrid& grid) {
  return UnshownSteps(hint, grid) == 0 ? "" : "relies on what it does not show: " + hint.text;
}

// Every marked empty cell still has the solution's digit.
inline bool MarksSound(const Grid& grid, const DigitGrid& solution) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    const DigitMask marks = MarksOf(grid[cell]).value_or(0);
    if (marks != 0 && !(marks & DigitBit(solution[cell]))) return false;
  }
  return true;
}

// On a grid whose entries agree with the solution: every claim of the hint,
// and, once the marks are sound and clean, every step of every technique.
inline std::string MarkedHintError(const Hint& hint, const HintGrid& seen, const DigitGrid& solution,
                                   RoundCounts& counts) {
  if (std::string error = ClaimError(hint, seen.values, solution); !error.empty()) return error;
  if (hint.missingMark) return "";
  if (std::string error = ShownError(hint, seen); !error.empty()) return error;
  if (LeftoverMarkHint(seen)) return "";
  ++counts.markHints;
  counts.markEliminations += !hint.eliminations.empty();
  return StepsError(MarkedCandidates(seen), solution, {.unique = true}, counts);
}

// Hint after hint on the player's grid, each applied as Apply Hint does,
// until the grid is solved or maxPlacements digits are in. dropped: a cell
// whose marks lack the solution's digit, which the first hint must name.
inline std::string MarksWalkError(Grid& grid, const DigitGrid& solution, int dropped, RoundCounts& counts,
                                  int maxPlacements = kCellCount) {
  int placements = 0;
  for (int hints = 0; hints < 10 * kCellCount && placements < maxPlacements; ++hints) {
    const HintGrid seen = HintGridOf(grid);
    const Hint hint = FindHint(seen);
    if (IsSolvedGrid(grid)) return hint.text == "The grid is complete: every number is right" ? "" : hint.text;
    if (dropped >= 0) {
      if (hint.text != MissingMarkText(dropped, solution[dropped]) ||
          hint.missingMark != Placement{dropped, solution[dropped]}) {
        return "missing mark at " + std::to_string(dropped) + " not named: " + hint.text;
      }
      ++counts.missingMarks;
      dropped = -1;
    }
    if (std::string error = MarkedHintError(hint, seen, solution, counts); !error.empty()) return error;
    counts.leftoverHints += hint.eliminations.size() > 0 && hint.steps.empty();
    if (!ApplyHint(grid, hint)) return "a hint that changes nothing: " + hint.text;
    if (!MarksSound(grid, solution)) return "applying it lost a solution mark: " + hint.text;
    placements += hint.placement.has_value();
  }
  return placements < maxPlacements ? "the hints never end" : "";
}

// The whole round; "" when every hint agreed with the solution.
inline std::string HintRoundError(const std::vector<DigitGrid>& solutions, ByteSource& bytes,
                                  RoundCounts& counts) {
  if (solutions.empty()) return "no solutions to start from";
  const DigitGrid solution = Transformed(solutions[bytes.Below(static_cast<int>(solutions.size()))], bytes);
  HintGrid grid = BlankedGrid(solution, bytes);
  if (std::string error = JudgementError(grid, solution, counts); !error.empty()) return "judgement: " + error;
  if (CountSolutions(PuzzleOf(grid)) == SolutionCount::One && grid.given.any()) {
    Grid marked = MarkedGrid(grid, solution, bytes);
    const int dropped = DropOneSolutionMark(marked, solution, bytes);
    if (std::string error = MarksWalkError(marked, solution, dropped, counts); !error.empty()) {
      return "marks: " + error;
    }
    grid = HintGridOf(marked);
  }
  // Walked to the end: complete.
  if (std::string error = JudgementError(grid, solution, counts); !error.empty()) return "judgement after: " + error;
  return WrongEntryError(grid, solution, bytes, counts);
}

// A hard puzzle and its one solution.
struct HardPuzzle {
  DigitGrid givens;
  DigitGrid solution;
};

// A hard puzzle, shuffled, with a share of its open cells (up to a fifth,
// as the bytes choose) filled from the solution as entries, so rounds start
// all along a solving path, and marks as above; then walked, where the
// techniques past the hidden pair do most of the work. maxPlacements: where
// the walk stops, for a fuzzer that wants many short rounds.
inline std::string HardRoundError(const std::vector<HardPuzzle>& puzzles, ByteSource& bytes, RoundCounts& counts,
                                  int maxPlacements = kCellCount) {
  if (puzzles.empty()) return "no hard puzzles to start from";
  const HardPuzzle& picked = puzzles[bytes.Below(static_cast<int>(puzzles.size()))];
  const GridShuffle shuffle = ShuffleOf(bytes);
  const DigitGrid givens = Shuffled(picked.givens, shuffle);
  const DigitGrid solution = Shuffled(picked.solution, shuffle);
  const int fillShare = bytes.Below(4);  // sixteenths of the open cells
  HintGrid grid;
  int bits = 0;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (cell % 2 == 0) bits = bytes.Next();
    grid.given[cell] = givens[cell] != 0;
    const bool fill = givens[cell] == 0 && ((bits >> (4 * (cell % 2))) & 15) < fillShare;
    grid.values[cell] = givens[cell] != 0 || fill ? solution[cell] : 0;
  }
  Grid marked = MarkedGrid(grid, solution, bytes);
  const int dropped = DropOneSolutionMark(marked, solution, bytes);
  if (std::string error = MarksWalkError(marked, solution, dropped, counts, maxPlacements); !error.empty()) {
    return "hard: " + error;
  }
  return JudgementError(HintGridOf(marked), solution, counts);
}

}  // namespace quilvane::testing_grids
