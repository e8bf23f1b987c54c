// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Death blossom: for each stem cell, each digit Z and each cell that could
// lose it, a petal for every stem digit whose Z places that cell sees.

#include <algorithm>
#include <bit>

#include "hints/almost_locked_sets.h"
#include "hints/als_chains.h"
#include "hints/hint_wording.h"
#include "hints/step_building.h"
#include "text/translation.h"

namespace quilvane {
namespace {

// For each digit of the stem, the sets that lose it when the stem holds it:
// all their places for it see the stem, which they leave out.
std::array<std::vector<int>, 10> PetalsOf(const CandidateGrid& grid, int stem,
                                          const std::vector<AlmostLockedSet>& sets) {
  std::array<std::vector<int>, 10> petals;
  // Sets that contain the stem are skipped. Each stem candidate the set also holds is tested, and
  // if every place of that digit in the set sees the stem, the set becomes a petal for that digit.
  for (int s = 0; s < static_cast<int>(sets.size()); ++s) {
    if (sets[s].cells[stem]) continue;
    // Walks the set bits lowest first. rest &= rest - 1 clears the lowest bit, and countr_zero + 1
    // turns bit k into digit k + 1.
    for (DigitMask rest = grid.candidates[stem] & sets[s].digits; rest != 0; rest &= rest - 1) {
      const int digit = std::countr_zero(rest) + 1;
      if ((sets[s].places[digit] & ~PeerSet(stem)).none()) petals[digit].push_back(s);
    }
  }
  return petals;
}

// The blossom that takes z from target: for each stem digit a petal whose z
// places the target sees (or the stem itself, for z). Empty when one is missing.
std::vector<int> BlossomFor(const CandidateGrid& grid, int stem, int z, int target,
                            const std::vector<AlmostLockedSet>& sets, const std::array<std::vector<int>, 10>& petals) {
  std::vector<int> chosen;
  // Picks one petal for each stem digit other than z, in digit order; chosen[k] belongs to the
  // k-th such digit, and BlossomReason depends on that order. The stem has at least two
  // candidates, so on success chosen is never empty, and an empty result always means failure.
  for (DigitMask rest = grid.candidates[stem]; rest != 0; rest &= rest - 1) {
    const int digit = std::countr_zero(rest) + 1;
    if (digit == z) {
      // When z is itself a stem candidate, the target must see the stem.
      if (!PeerSet(stem)[target]) return {};
      continue;
    }
    int found = -1;
    for (const int s : petals[digit]) {
      const CellSet& zPlaces = sets[s].places[z];
      // A petal qualifies when it leaves out the target, has places for z, and all of those places
      // see the target; the first one in PetalsOf's order is taken.
      if (!sets[s].cells[target] && zPlaces.any() && (zPlaces & ~PeerSet(target)).none()) {
        found = s;
        break;
      }
    }
    if (found < 0) return {};
    chosen.push_back(found);
  }
  return chosen;
}

std::string BlossomReason(const CandidateGrid& grid, int stem, int z, const std::vector<int>& chosen,
                          const std::vector<AlmostLockedSet>& sets, const std::vector<Elimination>& cleared) {
  const std::string d = std::to_string(z);
  std::string petals;
  std::size_t k = 0;
  for (DigitMask rest = grid.candidates[stem]; rest != 0; rest &= rest - 1) {
    const int digit = std::countr_zero(rest) + 1;
    std::string petal;
    if (digit == z) {
      petal = Fill(Tr("Hints", "were it %1, it would hold %1 itself"), {d});
    } else {
      // Petals are lettered A, B, ... in the order of chosen, matching the board colours that
      // BlossomStep gives them.
      const std::string name(1, static_cast<char>('A' + k));
      petal = Fill(Tr("Hints", "were it %1, %2 would lose %1 and hold %3"),
                   {std::to_string(digit), NamedSetWords(name, sets[chosen[k]]), d});
      ++k;
    }
    petals = petals.empty() ? petal : Fill(Tr("Hints", "%1; %2"), {petals, petal});
  }
  return Fill(Tr("Hints", "Death blossom: %1 (%2) is the stem; %3; whichever it is, %4, seeing every %5 of those "
                          "sets, cannot be %5"),
              {CellName(stem), DigitList(grid.candidates[stem], "or"), petals, CellSeries(LosingCells(cleared)), d});
}

EliminationStep BlossomStep(const CandidateGrid& grid, int stem, int z, const std::vector<int>& chosen,
                            const std::vector<AlmostLockedSet>& sets, std::vector<Elimination> cleared) {
  // The pattern lists the stem first, then each petal's cells, each cell once, in petal order.
  std::vector<int> pattern{stem};
  std::vector<MarkedCandidate> candidates;
  for (DigitMask rest = grid.candidates[stem]; rest != 0; rest &= rest - 1) {
    candidates.push_back({stem, std::countr_zero(rest) + 1, CandidateRole::Pattern});
  }
  for (std::size_t k = 0; k < chosen.size(); ++k) {
    for (const int cell : CellsIn(sets[chosen[k]].cells)) {
      if (std::find(pattern.begin(), pattern.end(), cell) == pattern.end()) pattern.push_back(cell);
    }
    // Petal colours alternate by petal index: A, B, A.
    MarkSet(grid, sets[chosen[k]], k % 2 == 0 ? CandidateRole::ColourA : CandidateRole::ColourB, candidates);
  }
  std::string reason = BlossomReason(grid, stem, z, chosen, sets, cleared);
  return {Technique::DeathBlossom, {}, {}, DigitBit(z), pattern, std::move(cleared), std::move(reason),
          std::move(candidates), {}};
}

std::optional<EliminationStep> BlossomAt(const CandidateGrid& grid, int stem, const std::vector<AlmostLockedSet>& sets,
                                         const std::array<CellSet, 10>& places) {
  const std::array<std::vector<int>, 10> petals = PetalsOf(grid, stem, sets);
  // z rises from 1 and targets follow index order within places[z]; the first target that has a
  // full blossom is returned, with that single elimination.
  for (int z = 1; z <= 9; ++z) {
    for (const int target : CellsIn(places[z])) {
      if (target == stem) continue;
      const std::vector<int> chosen = BlossomFor(grid, stem, z, target, sets, petals);
      if (chosen.empty()) continue;
      return BlossomStep(grid, stem, z, chosen, sets, {{target, z}});
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<EliminationStep> FindDeathBlossom(const CandidateGrid& grid) {
  const std::vector<AlmostLockedSet>& sets = AlmostLockedSetsOf(grid);
  const std::array<CellSet, 10> places = PlacesByDigit(grid);
  for (int stem = 0; stem < kCellCount; ++stem) {
    // A stem is an unsolved cell with at least two candidates.
    if (grid.values[stem] != 0 || std::popcount(grid.candidates[stem]) < 2) continue;
    if (auto step = BlossomAt(grid, stem, sets, places)) return step;
  }
  return std::nullopt;
}

}  // namespace quilvane
