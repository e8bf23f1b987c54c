// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Naked and hidden triples and quads, by trying every choice of k of a
// unit's nine positions (or nine digits) as a bit mask.

#include "hints/subsets.h"

#include <bit>

#include "hints/step_building.h"

namespace quilvane {
namespace {

Technique NakedTechnique(int size) { return size == 3 ? Technique::NakedTriple : Technique::NakedQuad; }
Technique HiddenTechnique(int size) { return size == 3 ? Technique::HiddenTriple : Technique::HiddenQuad; }

// choice: which of the unit's positions make the subset. Nothing unless those
// cells are all empty, hold only `size` digits together, and others lose some.
std::optional<EliminationStep> NakedAt(const CandidateGrid& grid, int unit, unsigned choice, int size) {
  const std::array<int, 9>& cells = kUnitCells[unit];
  DigitMask digits = 0;
  for (int k = 0; k < 9; ++k) {
    if (!(choice & (1u << k))) continue;
    if (grid.values[cells[k]] != 0) return std::nullopt;
    digits |= grid.candidates[cells[k]];
  }
  if (std::popcount(digits) != size) return std::nullopt;
  std::vector<int> pattern;
  for (int k = 0; k < 9; ++k) {
    if (choice & (1u << k)) pattern.push_back(cells[k]);
  }
  std::vector<Elimination> cleared;
  for (int k = 0; k < 9; ++k) {
    if (choice & (1u << k)) continue;
    for (DigitMask hit = grid.candidates[cells[k]] & digits; hit != 0; hit &= hit - 1) {
      cleared.push_back({cells[k], std::countr_zero(hit) + 1});
    }
  }
  if (cleared.empty()) return std::nullopt;
  return EliminationStep{NakedTechnique(size), kUnits[unit], {}, digits, pattern, cleared, {},
                         CandidatesAmong(grid, pattern, digits)};
}

// choice: which digits make the subset. Nothing unless each still has a
// place, they have only `size` places together, and those cells lose others.
std::optional<EliminationStep> HiddenAt(const CandidateGrid& grid, int unit, unsigned choice, int size) {
  const std::array<int, 9>& cells = kUnitCells[unit];
  const DigitMask digits = static_cast<DigitMask>(choice);
  unsigned places = 0;
  for (DigitMask rest = digits; rest != 0; rest &= rest - 1) {
    unsigned own = 0;
    for (int k = 0; k < 9; ++k) {
      if (grid.candidates[cells[k]] & (rest & -rest)) own |= 1u << k;
    }
    if (own == 0) return std::nullopt;
    places |= own;
  }
  if (std::popcount(places) != size) return std::nullopt;
  std::vector<int> pattern;
  std::vector<Elimination> cleared;
  for (int k = 0; k < 9; ++k) {
    if (!(places & (1u << k))) continue;
    pattern.push_back(cells[k]);
    for (DigitMask other = grid.candidates[cells[k]] & ~digits; other != 0; other &= other - 1) {
      cleared.push_back({cells[k], std::countr_zero(other) + 1});
    }
  }
  if (cleared.empty()) return std::nullopt;
  return EliminationStep{HiddenTechnique(size), kUnits[unit], {}, digits, pattern, cleared, {},
                         CandidatesAmong(grid, pattern, digits)};
}

}  // namespace

std::optional<EliminationStep> FindNakedSubset(const CandidateGrid& grid, int size) {
  for (int unit = 0; unit < 27; ++unit) {
    unsigned eligible = 0;  // empty cells with no more candidates than the subset has digits
    for (int k = 0; k < 9; ++k) {
      const int cell = kUnitCells[unit][k];
      if (grid.values[cell] == 0 && std::popcount(grid.candidates[cell]) <= size) eligible |= 1u << k;
    }
    for (unsigned choice = 0; choice < 512; ++choice) {
      if ((choice & ~eligible) != 0 || std::popcount(choice) != size) continue;
      if (auto step = NakedAt(grid, unit, choice, size)) return step;
    }
  }
  return std::nullopt;
}

std::optional<EliminationStep> FindHiddenSubset(const CandidateGrid& grid, int size) {
  for (int unit = 0; unit < 27; ++unit) {
    unsigned eligible = 0;  // digits with one to `size` places in the unit
    for (int digit = 1; digit <= 9; ++digit) {
      int places = 0;
      for (const int cell : kUnitCells[unit]) places += (grid.candidates[cell] & DigitBit(digit)) != 0;
      if (places >= 1 && places <= size) eligible |= DigitBit(digit);
    }
    for (unsigned choice = 0; choice < 512; ++choice) {
      if ((choice & ~eligible) != 0 || std::popcount(choice) != size) continue;
      if (auto step = HiddenAt(grid, unit, choice, size)) return step;
    }
  }
  return std::nullopt;
}

}  // namespace quilvane
