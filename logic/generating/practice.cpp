// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Puzzles to practise a technique on: givens are taken away from a random
// full grid, one at a time, for as long as the puzzle keeps one solution and
// needs nothing harder than the technique; the puzzle is done once the
// technique is its hardest step.

#include <algorithm>
#include <numeric>
#include <random>

#include "generating/puzzle_generator.h"
#include "hints/rating.h"
#include "solving/solution_count.h"

namespace quilvane {
namespace {

std::mt19937& RandomBits() {
  thread_local std::mt19937 bits(std::random_device{}());
  return bits;
}

bool Allowed(const DigitGrid& grid, int cell, int digit) {
  for (const int peer : PeersOf(cell)) {
    if (grid[peer] == digit) return false;
  }
  return true;
}

// Fills the cells from `cell` on, each trying the digits in a shuffled order.
bool FillFrom(DigitGrid& grid, int cell, std::mt19937& bits) {
  if (cell == kCellCount) return true;
  std::array<int, 9> digits{};
  std::iota(digits.begin(), digits.end(), 1);
  std::shuffle(digits.begin(), digits.end(), bits);
  for (const int digit : digits) {
    if (!Allowed(grid, cell, digit)) continue;
    grid[cell] = static_cast<std::uint8_t>(digit);
    if (FillFrom(grid, cell + 1, bits)) return true;
  }
  grid[cell] = 0;
  return false;
}

DigitGrid RandomFullGrid(std::mt19937& bits) {
  DigitGrid grid{};
  FillFrom(grid, 0, bits);
  return grid;
}

// One try from a fresh full grid; nothing when the givens run out before
// the technique is needed, or on cancel.
std::optional<DigitGrid> TryDigging(Technique technique, const std::atomic<bool>& cancel) {
  std::mt19937& bits = RandomBits();
  DigitGrid puzzle = RandomFullGrid(bits);
  std::array<int, kCellCount> order{};
  std::iota(order.begin(), order.end(), 0);
  std::shuffle(order.begin(), order.end(), bits);
  for (const int cell : order) {
    if (cancel.load()) return std::nullopt;
    const std::uint8_t given = puzzle[cell];
    puzzle[cell] = 0;
    if (CountSolutions(puzzle) == SolutionCount::One) {
      const PuzzleRating rating = RateWithin(puzzle, technique);
      if (!rating.beyondHints && rating.hardest == technique) return puzzle;
      if (!rating.beyondHints) continue;
    }
    puzzle[cell] = given;
  }
  return std::nullopt;
}

}  // namespace

// Every technique but five that digging reaches too seldom (medians of 2.4 s
// to 49 s a puzzle, generator_bench): the naked and hidden quad and the
// Jellyfish (a smaller subset or fish nearly always shows first), the death
// blossom, and the forcing chain, the last resort.
std::vector<Technique> PractisableTechniques() {
  std::vector<Technique> techniques;
  for (int k = 0; k < kTechniqueCount; ++k) {
    switch (const auto technique = static_cast<Technique>(k)) {
      case Technique::NakedQuad:
      case Technique::HiddenQuad:
      case Technique::Jellyfish:
      case Technique::DeathBlossom:
      case Technique::ForcingChain: break;
      default: techniques.push_back(technique);
    }
  }
  return techniques;
}

std::optional<DigitGrid> GeneratePractice(Technique technique, const std::atomic<bool>& cancel) {
  return RepeatAttempts([&] { return TryDigging(technique, cancel); }, cancel);
}

}  // namespace quilvane
