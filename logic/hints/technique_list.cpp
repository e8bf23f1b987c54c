// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The ordered list of techniques past the basic four.

#include "hints/technique_list.h"

#include <array>

#include "hints/als.h"
#include "hints/chains.h"
#include "hints/colouring.h"
#include "hints/fish.h"
#include "hints/forcing_chains.h"
#include "hints/subsets.h"
#include "hints/unique_rectangles.h"
#include "hints/wings.h"

namespace quilvane {
namespace {

using Finder = std::optional<EliminationStep> (*)(const CandidateGrid&, const TechniqueContext&);

template <auto find, int size>
std::optional<EliminationStep> Sized(const CandidateGrid& grid, const TechniqueContext&) {
  return find(grid, size);
}

template <auto find>
std::optional<EliminationStep> Plain(const CandidateGrid& grid, const TechniqueContext&) {
  return find(grid);
}

// Only where the grid is known to have one solution.
template <auto find>
std::optional<EliminationStep> UniqueOnly(const CandidateGrid& grid, const TechniqueContext& context) {
  return context.unique ? find(grid) : std::nullopt;
}

constexpr std::array kFinders = std::to_array<Finder>({
    Sized<FindNakedSubset, 3>,
    Sized<FindHiddenSubset, 3>,
    Sized<FindNakedSubset, 4>,
    Sized<FindHiddenSubset, 4>,
    Sized<FindFish, 2>,
    Plain<FindXYWing>,
    Plain<FindXYZWing>,
    Plain<FindWWing>,
    Sized<FindFish, 3>,
    Plain<FindSimpleColouring>,
    UniqueOnly<FindUniqueRectangle>,
    Sized<FindFish, 4>,
    Plain<FindXChain>,
    Plain<FindXYChain>,
    Plain<FindAic>,
    Plain<FindAlsXz>,
    Plain<FindForcingChain>,
});

}  // namespace

std::optional<EliminationStep> FindAdvancedStep(const CandidateGrid& grid, const TechniqueContext& context) {
  for (const Finder find : kFinders) {
    if (auto step = find(grid, context)) return step;
  }
  return std::nullopt;
}

std::vector<EliminationStep> FindStepOfEachTechnique(const CandidateGrid& grid, const TechniqueContext& context) {
  std::vector<EliminationStep> steps;
  for (const Finder find : kFinders) {
    if (auto step = find(grid, context)) steps.push_back(std::move(*step));
  }
  return steps;
}

}  // namespace quilvane
