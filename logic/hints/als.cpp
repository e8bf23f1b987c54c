// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// ALS-XZ: every almost locked set of up to four cells is listed once, then
// each pair is tried for a restricted common digit X and another shared Z.

#include "hints/als.h"

#include <bit>

#include "hints/almost_locked_sets.h"
#include "hints/hint_wording.h"
#include "hints/step_building.h"

namespace quilvane {
namespace {

std::string SetWords(const AlmostLockedSet& set) {
  return CellList(CellsIn(set.cells)) + " (" + DigitList(set.digits, "or") + ")";
}

std::optional<EliminationStep> PairStep(const CandidateGrid& grid, const AlmostLockedSet& a, const AlmostLockedSet& b) {
  const DigitMask common = a.digits & b.digits;
  for (DigitMask xs = RestrictedCommons(a, b); xs != 0; xs &= xs - 1) {
    const int x = std::countr_zero(xs) + 1;
    for (DigitMask zs = common & ~DigitBit(x); zs != 0; zs &= zs - 1) {
      const int z = std::countr_zero(zs) + 1;
      const CellSet zCells = PlacesIn(a, z) | PlacesIn(b, z);
      std::vector<Elimination> cleared = ClearDigit(grid, SeenByAll(zCells) & ~a.cells & ~b.cells, z);
      if (cleared.empty()) continue;
      std::vector<int> pattern = CellsIn(a.cells);
      for (const int cell : CellsIn(b.cells)) pattern.push_back(cell);
      const std::string dx = std::to_string(x);
      const std::string dz = std::to_string(z);
      return EliminationStep{Technique::AlsXz, {}, {}, DigitBit(z), pattern, cleared,
                             "ALS-XZ: " + SetWords(a) + " and " + SetWords(b) +
                                 " each hold one digit more than they have cells; their " + dx +
                                 "s see each other, so at most one holds " + dx +
                                 " and the other is left exactly its other digits, so one of them holds " + dz +
                                 ": " + CellList(LosingCells(cleared)) + ", seeing every " + dz +
                                 " in them, cannot be " + dz};
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<EliminationStep> FindAlsXz(const CandidateGrid& grid) {
  const std::vector<AlmostLockedSet>& sets = AlmostLockedSetsOf(grid);
  for (std::size_t i = 0; i < sets.size(); ++i) {
    for (std::size_t j = i + 1; j < sets.size(); ++j) {
      if ((sets[i].cells & sets[j].cells).any() || std::popcount<unsigned>(sets[i].digits & sets[j].digits) < 2) {
        continue;
      }
      if (auto step = PairStep(grid, sets[i], sets[j])) return step;
    }
  }
  return std::nullopt;
}

}  // namespace quilvane
