// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Techniques that rule candidates out: pointing, box-line reduction, naked
// and hidden pairs, and the step type every technique past them shares.

#include <string>
#include <vector>

#include "cells/candidates.h"
#include "hints/hint_types.h"
#include "hints/technique.h"

namespace quilvane {

// One use of a technique that rules candidates out.
struct EliminationStep {
  Technique technique = Technique::Pointing;
  // Pointing: the box, and the row or column its digit keeps to. Box-line:
  // the row or column, and the box its digit keeps to. Subsets (pairs,
  // triples, quads): the unit they lie in (other unused). Unused by the rest.
  Unit unit{};
  Unit other{};
  DigitMask digits = 0;               // the digit, or the subset's digits
  // The cells making the pattern: in index order, except for wings and
  // chains, which keep the order they are read in.
  std::vector<int> pattern{};
  std::vector<Elimination> cleared{};  // in index order, digits ascending; never empty
  // The techniques past the subsets say their own reason, without a
  // capital or a full stop: "X-Wing on 7 in rows 2 and 8, ...".
  std::string reason{};
  // The pattern on the candidates, and a chain's links in reading order.
  std::vector<MarkedCandidate> candidates{};
  std::vector<ChainLink> links{};
  // The reasoning in full, a line each, when reason is a summary of it: a
  // chain's links, a forcing chain's path, colouring's two colours.
  std::vector<std::string> details{};
};

// Every step that rules out at least one candidate, simplest technique first:
// pointing, box-line reduction, naked pair, hidden pair.
std::vector<EliminationStep> FindEliminations(const CandidateGrid& grid);

void ApplyElimination(CandidateGrid& grid, const EliminationStep& step);

}  // namespace quilvane
