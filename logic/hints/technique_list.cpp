// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The ordered list of techniques past the basic four.

#include "hints/technique_list.h"

#include <array>

#include "hints/als.h"
#include "hints/als_chains.h"
#include "hints/bug.h"
#include "hints/chains.h"
#include "hints/colouring.h"
#include "hints/finned_fish.h"
#include "hints/fish.h"
#include "hints/forcing_chains.h"
#include "hints/kraken_fish.h"
#include "hints/subsets.h"
#include "hints/sue_de_coq.h"
#include "hints/unique_rectangles.h"
#include "hints/wings.h"

namespace quilvane {
namespace {

using Finder = std::optional<EliminationStep> (*)(const CandidateGrid&, const TechniqueContext&);

// Adapts a finder that takes a size to the common Finder signature, ignoring the context;
// Sized<FindFish, 3> calls FindFish(grid, 3).
template <auto find, int size>
std::optional<EliminationStep> Sized(const CandidateGrid& grid, const TechniqueContext&) {
  return find(grid, size);
}

// Adapts a finder that needs only the grid to the Finder signature, dropping the context.
template <auto find>
std::optional<EliminationStep> Plain(const CandidateGrid& grid, const TechniqueContext&) {
  return find(grid);
}

// Only where the grid is known to have one solution.
template <auto find>
std::optional<EliminationStep> UniqueOnly(const CandidateGrid& grid, const TechniqueContext& context) {
  // When context.unique is false this returns nullopt without calling find, so the search moves on
  // to the next entry rather than stopping.
  return context.unique ? find(grid) : std::nullopt;
}

// Each technique with its finder, in the order of search, which is the
// order of the Technique enum.
struct Entry {
  Technique technique;
  Finder find;
};

// std::to_array deduces the array's size from the initializer, so an added entry needs no count
// change; the static_assert below checks the total.
constexpr std::array kFinders = std::to_array<Entry>({
    {Technique::NakedTriple, Sized<FindNakedSubset, 3>},
    {Technique::HiddenTriple, Sized<FindHiddenSubset, 3>},
    {Technique::NakedQuad, Sized<FindNakedSubset, 4>},
    {Technique::HiddenQuad, Sized<FindHiddenSubset, 4>},
    {Technique::XWing, Sized<FindFish, 2>},
    {Technique::XYWing, Plain<FindXYWing>},
    {Technique::XYZWing, Plain<FindXYZWing>},
    {Technique::WWing, Plain<FindWWing>},
    {Technique::Swordfish, Sized<FindFish, 3>},
    {Technique::SimpleColouring, Plain<FindSimpleColouring>},
    {Technique::UniqueRectangle, UniqueOnly<FindUniqueRectangle>},
    {Technique::BugPlusOne, UniqueOnly<FindBugPlusOne>},
    {Technique::FinnedXWing, Sized<FindFinnedFish, 2>},
    {Technique::FinnedSwordfish, Sized<FindFinnedFish, 3>},
    {Technique::Jellyfish, Sized<FindFish, 4>},
    {Technique::FinnedJellyfish, Sized<FindFinnedFish, 4>},
    {Technique::SueDeCoq, Plain<FindSueDeCoq>},
    {Technique::XChain, Plain<FindXChain>},
    {Technique::XYChain, Plain<FindXYChain>},
    {Technique::Aic, Plain<FindAic>},
    {Technique::AlsXz, Plain<FindAlsXz>},
    {Technique::AlsXyWing, Plain<FindAlsXyWing>},
    {Technique::AlsChain, Plain<FindAlsChain>},
    {Technique::DeathBlossom, Plain<FindDeathBlossom>},
    {Technique::KrakenFish, Plain<FindKrakenFish>},
    {Technique::ForcingChain, Plain<FindForcingChain>},
});

constexpr bool InEnumOrder() {
  for (std::size_t k = 1; k < kFinders.size(); ++k) {
    // Requiring strictly increasing techniques rules out both a misordered entry and a duplicate
    // one, since Technique values compare in declared order.
    if (kFinders[k - 1].technique >= kFinders[k].technique) return false;
  }
  // The list must hold exactly kTechniqueCount minus four entries; a missing or extra technique
  // fails the build.
  return kFinders.size() == kTechniqueCount - 4;  // all but the basic four
}
static_assert(InEnumOrder(), "the list follows the Technique enum, each technique once");

}  // namespace

std::optional<EliminationStep> FindAdvancedStep(const CandidateGrid& grid, const TechniqueContext& context) {
  for (const Entry& entry : kFinders) {
    // The break relies on kFinders rising in enum order, so it stops at the first technique past
    // the ceiling. With the ceiling at Swordfish, the nine entries from NakedTriple to Swordfish
    // are tried and SimpleColouring onward never are.
    if (entry.technique > context.ceiling) break;
    // The first finder that returns a step ends the search, so earlier entries take precedence
    // over later ones.
    if (auto step = entry.find(grid, context)) return step;
  }
  return std::nullopt;
}

std::vector<EliminationStep> FindStepOfEachTechnique(const CandidateGrid& grid, const TechniqueContext& context) {
  std::vector<EliminationStep> steps;
  for (const Entry& entry : kFinders) {
    if (entry.technique > context.ceiling) break;
    // Unlike FindAdvancedStep, the loop keeps going after a hit, so each technique adds at most
    // one step. The vector is empty when no finder succeeds or when the ceiling comes before the
    // first entry.
    if (auto step = entry.find(grid, context)) steps.push_back(std::move(*step));
  }
  return steps;
}

}  // namespace quilvane
