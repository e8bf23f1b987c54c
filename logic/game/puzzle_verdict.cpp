// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Counts a puzzle's solutions and rates it by the hints.

#include "game/puzzle_verdict.h"

#include "hints/rating.h"
#include "solving/solution_count.h"
#include "solving/solution_count_sentence.h"

namespace quilvane {

std::string PuzzleVerdict(const std::optional<DigitGrid>& givens) {
  const SolutionCount count = givens ? CountSolutions(*givens) : SolutionCount::None;
  std::string sentence = SolutionCountSentence(count);
  if (count != SolutionCount::One) return sentence;
  if (const std::optional<PuzzleRating> rating = RateByHints(*givens)) sentence += ". " + RatingText(*rating);
  return sentence;
}

std::optional<DigitGrid> OnlySolution(const DigitGrid& givens) {
  DigitGrid solution{};
  if (CountSolutions(givens, &solution) != SolutionCount::One) return std::nullopt;
  return solution;
}

}  // namespace quilvane
