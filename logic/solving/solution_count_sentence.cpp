// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The sentences for a puzzle's number of solutions.

#include "solving/solution_count_sentence.h"

namespace quilvane {

std::string SolutionCountSentence(SolutionCount count) {
  switch (count) {
    case SolutionCount::None:
      return "This puzzle has no solution";
    case SolutionCount::One:
      return "This puzzle has exactly one solution";
    case SolutionCount::Many:
      break;
  }
  return "This puzzle has more than one solution";
}

}  // namespace quilvane
