// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// New puzzles at a level: qqwing makes them, the hints rate them, and only
// those at the level asked for are kept.

#include "generating/puzzle_generator.h"

#include <qqwing.hpp>

#include <cstdlib>
#include <mutex>
#include <random>

#include "hints/rating.h"
#include "solving/solution_count.h"

namespace quilvane {
namespace {

using qqwing::SudokuBoard;

// qqwing shuffles with rand(), whose state belongs to the whole process:
// seeded once, from the system's entropy, so puzzles differ from run to run
// and from call to call. glibc's rand() takes a lock, so rating on one thread
// while generating on another is safe; it only shares the sequence.
void SeedRandOnce() {
  static std::once_flag seeded;
  std::call_once(seeded, [] { std::srand(std::random_device{}()); });
}

// qqwing removes givens while the solution stays unique; symmetry removes them
// in twos or fours, so more stay and the puzzle comes out easier. Measured
// over 300 puzzles each with the hints' rating (generator_bench --shares=300):
// with a quarter turn 85% are Easy; without symmetry 16% are Medium, 24% Hard
// and 12% Expert, more than with any symmetry.
SudokuBoard::Symmetry SymmetryFor(Level level) {
  return level == Level::Easy ? SudokuBoard::ROTATE90 : SudokuBoard::NONE;
}

DigitGrid DigitsOf(const int* cells) {
  DigitGrid grid{};
  for (int index = 0; index < kCellCount; ++index) grid[index] = static_cast<std::uint8_t>(cells[index]);
  return grid;
}

// The hardest technique of a level: no harder one is tried while rating a
// puzzle meant for it. Easy has none of its own; the walk stops at the
// first technique past singles.
Technique CeilingOf(Level level) {
  const std::vector<Technique> own = TechniquesOf(level);
  return own.empty() ? Technique::Pointing : own.back();
}

// One qqwing puzzle, kept only if our counter confirms its one solution and
// the hints rate it at the level.
std::optional<DigitGrid> TryOnce(Level level) {
  SudokuBoard board;
  board.generatePuzzleSymmetry(SymmetryFor(level));
  const DigitGrid puzzle = DigitsOf(board.getPuzzle());
  if (CountSolutions(puzzle) != SolutionCount::One) return std::nullopt;
  const PuzzleRating rating = RateWithin(puzzle, CeilingOf(level));
  if (rating.beyondHints || rating.level != level) return std::nullopt;
  return puzzle;
}

}  // namespace

std::optional<DigitGrid> RepeatAttempts(const PuzzleAttempt& attempt, const std::atomic<bool>& cancel) {
  while (!cancel.load()) {
    std::optional<DigitGrid> found = attempt();
    if (found && !cancel.load()) return found;
  }
  return std::nullopt;
}

std::optional<DigitGrid> GeneratePuzzle(Level level, const std::atomic<bool>& cancel) {
  SeedRandOnce();
  return RepeatAttempts([level] { return TryOnce(level); }, cancel);
}

std::optional<Level> RatePuzzle(const DigitGrid& puzzle) {
  bool open = false;
  for (const std::uint8_t digit : puzzle) {
    if (digit > 9) return std::nullopt;
    open = open || digit == 0;
  }
  if (!open) return std::nullopt;
  const std::optional<PuzzleRating> rating = RateByHints(puzzle);
  if (!rating || rating->beyondHints) return std::nullopt;
  return rating->level;
}

}  // namespace quilvane
