// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "digit_grid_text.h"
#include "hint_round.h"
#include "puzzles.h"

namespace quilvane {
namespace {

// What the hint fuzzer does, on a fixed seed, so every run checks the same
// two thousand grids (and the tens of thousands of states their walks pass).
TEST(HintRounds, EveryClaimAgreesWithTheSolution) {
  std::vector<DigitGrid> solutions;
  for (const Puzzle& puzzle : LoadPuzzles()) {
    if (puzzle.result != "NONE") solutions.push_back(testing_grids::GridFromText(puzzle.result));
  }
  std::mt19937 generator(20240613);
  testing_grids::RoundCounts counts;
  constexpr int kRounds = 2000;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::uint8_t> bytes(80);
    for (std::uint8_t& byte : bytes) byte = static_cast<std::uint8_t>(generator());
    testing_grids::ByteSource source(bytes.data(), bytes.size());
    ASSERT_EQ(testing_grids::HintRoundError(solutions, source, counts), "") << "round " << round;
  }
  // Each check must have had real work, or the rounds prove nothing.
  EXPECT_GT(counts.techniqueHints, 10 * kRounds);
  EXPECT_GT(counts.eliminationHints, 100);
  EXPECT_GT(counts.uniquePuzzles, 300);
  EXPECT_GT(counts.wrongEntries, 150);
  for (const int found : counts.steps) EXPECT_GT(found, 1000);
}

}  // namespace
}  // namespace quilvane
