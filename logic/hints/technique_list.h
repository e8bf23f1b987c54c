// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The one ordered list of the techniques past the basic four, the order a
// person would look for them in.

#include <optional>
#include <vector>

#include "hints/eliminations.h"

namespace quilvane {

// What a technique may rely on besides the candidates.
struct TechniqueContext {
  // The grid has exactly one solution, so unique rectangles may be used.
  bool unique = false;
  // No technique past this one is tried: for a rating that wants none harder.
  Technique ceiling = Technique::ForcingChain;
};

// The first step of the first technique in the list that finds one, from
// naked triples to forcing chains (or the context's ceiling). Call it once
// the basic four find nothing.
std::optional<EliminationStep> FindAdvancedStep(const CandidateGrid& grid, const TechniqueContext& context);

// The first step of each technique past the basic four that finds one, in
// list order: what a checker goes through.
std::vector<EliminationStep> FindStepOfEachTechnique(const CandidateGrid& grid, const TechniqueContext& context);

}  // namespace quilvane
