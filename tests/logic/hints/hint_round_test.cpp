// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Checks every claim hints make against known solutions, on random positions.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "digit_grid_text.h"
#include "hint_round.h"
#include "puzzles.h"
#include "solving/solution_count.h"

namespace quilvane {
namespace {

// What the hint fuzzer does, on a fixed seed, so every run checks the same
// two thousand grids (and the thousands of states their walks pass): each
// with random sound marks, hint after hint applied.
TEST(HintRounds, EveryClaimAgreesWithTheSolution) {
  std::vector<DigitGrid> solutions;
  for (const Puzzle& puzzle : LoadPuzzles()) {
    if (puzzle.result != "NONE") solutions.push_back(testing_grids::GridFromText(puzzle.result));
  }
  std::mt19937 generator(20240613);
  testing_grids::RoundCounts counts;
  constexpr int kRounds = 2000;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::uint8_t> bytes(256);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(generator());
    testing_grids::ByteSource source(bytes.data(), bytes.size());
    ASSERT_EQ(testing_grids::HintRoundError(solutions, source, counts), "") << "round " << round;
  }
  // Each check must have had real work, or the rounds prove nothing. The
  // puzzles cut from the table are easy: their walks take candidates away
  // only for marks left over from entries; the hard rounds below do the rest.
  EXPECT_GT(counts.markHints, 3 * kRounds);
  EXPECT_GT(counts.missingMarks, 40);
  EXPECT_GT(counts.leftoverHints, 250);
  EXPECT_GT(counts.uniquePuzzles, 300);
  EXPECT_GT(counts.wrongEntries, 150);
  for (const Technique basic : {Technique::Pointing, Technique::BoxLine, Technique::NakedPair, Technique::HiddenPair}) {
    EXPECT_GT(counts.steps[static_cast<int>(basic)], 1000) << TechniqueName(basic);
  }
}

std::vector<testing_grids::HardPuzzle> HardPuzzles() {
  std::vector<testing_grids::HardPuzzle> puzzles;
  for (const std::string& text : LoadPuzzleSet("top95.txt")) {
    testing_grids::HardPuzzle puzzle{testing_grids::GridFromText(text), {}};
    if (CountSolutions(puzzle.givens, &puzzle.solution) == SolutionCount::One) puzzles.push_back(puzzle);
  }
  return puzzles;
}

// The same on the hard puzzles of top95, where the techniques past the
// hidden pair carry the walks: every step of each is checked on every
// position where the simpler ones are stuck.
TEST(HintRounds, HardPuzzleClaimsAgreeWithTheSolution) {
  const std::vector<testing_grids::HardPuzzle> puzzles = HardPuzzles();
  ASSERT_EQ(puzzles.size(), 95u);
  std::mt19937 generator(20261213);
  testing_grids::RoundCounts counts;
  constexpr int kRounds = 120;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::uint8_t> bytes(256);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(generator());
    testing_grids::ByteSource source(bytes.data(), bytes.size());
    ASSERT_EQ(testing_grids::HardRoundError(puzzles, source, counts), "") << "round " << round;
  }
  // Every technique must have had claims checked (the rarest, the
  // Jellyfish, a couple of times), or the rounds prove nothing for it.
  for (int k = 0; k < kTechniqueCount; ++k) {
    EXPECT_GT(counts.steps[k], 0) << TechniqueName(static_cast<Technique>(k));
  }
  // Hints that take candidates from the marks, and marks lacking the
  // solution's digit, named first.
  EXPECT_GT(counts.markEliminations, 500);
  EXPECT_GT(counts.missingMarks, 25);
}

}  // namespace
}  // namespace quilvane
