// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The sentences for a puzzle's number of solutions.

#include "solving/solution_count_sentence.h"

#include "text/translation.h"

namespace quilvane {

std::string SolutionCountSentence(SolutionCount count) {
  switch (count) {
    case SolutionCount::None:
      return Tr("Verdicts", "This puzzle has no solution");
    case SolutionCount::One:
      return Tr("Verdicts", "This puzzle has exactly one solution");
    case SolutionCount::Many:
      break;
  }
  return Tr("Verdicts", "This puzzle has more than one solution");
}

}  // namespace quilvane
