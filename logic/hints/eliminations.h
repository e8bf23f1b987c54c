// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

#include <vector>

#include "cells/candidates.h"
#include "hints/hint.h"

namespace quilvane {

enum class Technique { Pointing, BoxLine, NakedPair, HiddenPair };

// One use of a technique that rules candidates out.
struct EliminationStep {
  Technique technique = Technique::Pointing;
  // Pointing: the box, and the row or column its digit keeps to. Box-line:
  // the row or column, and the box its digit keeps to. Pairs: the unit they
  // lie in (other unused).
  Unit unit;
  Unit other;
  DigitMask digits = 0;               // the digit, or the pair's two digits
  std::vector<int> pattern;           // the cells making the pattern, in index order
  std::vector<Elimination> cleared;   // in index order, digits ascending; never empty
};

// Every step that rules out at least one candidate, simplest technique first:
// pointing, box-line reduction, naked pair, hidden pair.
std::vector<EliminationStep> FindEliminations(const CandidateGrid& grid);

void ApplyElimination(CandidateGrid& grid, const EliminationStep& step);

}  // namespace quilvane
