// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Lists almost locked sets by trying every choice of a unit's empty cells.

#include "hints/almost_locked_sets.h"

#include <bit>
#include <optional>

#include "hints/hint_wording.h"
#include "hints/step_building.h"
#include "text/translation.h"

namespace quilvane {
namespace {

// The first unit holding every cell: a set met again in a later unit (a
// row and a box share up to three cells) is listed from the first only.
int FirstUnitOf(const CellSet& cells) {
  // Units are tried in index order, so the lowest unit holding all the cells is the one returned;
  // a set built from one unit's cells always finds one.
  for (int unit = 0; unit < 27; ++unit) {
    if ((cells & ~UnitSet(unit)).none()) return unit;
  }
  return -1;
}

// Bit k of choice picks empty[k], so every nonempty subset of the unit's empty cells is tried
// once: nine empty cells give 511 choices, and those larger than maxCells are skipped before any
// work.
void AddSetsOfUnit(const CandidateGrid& grid, int unit, int maxCells, std::vector<AlmostLockedSet>& sets) {
  std::vector<int> empty;
  for (const int cell : kUnitCells[unit]) {
    if (grid.values[cell] == 0) empty.push_back(cell);
  }
  const int count = static_cast<int>(empty.size());
  for (unsigned choice = 1; choice < (1u << count); ++choice) {
    const int size = std::popcount(choice);
    if (size > maxCells) continue;
    AlmostLockedSet set{{}, 0, unit, {}};
    for (int k = 0; k < count; ++k) {
      if (!(choice & (1u << k))) continue;
      set.cells.set(empty[k]);
      set.digits |= grid.candidates[empty[k]];
    }
    // A set is kept when its cells' candidates number one more than its cells: cells holding {2,8}
    // and {8,9} give {2,8,9}, three digits for two cells. A set lying in two units is kept from
    // the lower one and dropped when the other is walked.
    if (std::popcount(set.digits) != size + 1 || FirstUnitOf(set.cells) != unit) continue;
    for (const int cell : CellsIn(set.cells)) {
      for (DigitMask rest = grid.candidates[cell]; rest != 0; rest &= rest - 1) set.places[std::countr_zero(rest) + 1].set(cell);
    }
    sets.push_back(set);
  }
}

}  // namespace

std::vector<AlmostLockedSet> AlmostLockedSets(const CandidateGrid& grid, int maxCells) {
  std::vector<AlmostLockedSet> sets;
  for (int unit = 0; unit < 27; ++unit) AddSetsOfUnit(grid, unit, maxCells, sets);
  return sets;
}

const std::vector<AlmostLockedSet>& AlmostLockedSetsOf(const CandidateGrid& grid) {
  thread_local CandidateGrid last{};
  thread_local std::optional<std::vector<AlmostLockedSet>> sets;
  // The list is rebuilt on the first call and whenever values or candidates differ from the grid
  // last seen; the new list replaces the old in place, so a reference kept from an earlier call
  // then shows the new grid's sets.
  if (!sets || last.values != grid.values || last.candidates != grid.candidates) {
    sets = AlmostLockedSets(grid, 4);
    last = grid;
  }
  return *sets;
}

CellSet PlacesIn(const AlmostLockedSet& set, int digit) { return set.places[digit]; }

DigitMask RestrictedCommons(const AlmostLockedSet& a, const AlmostLockedSet& b) {
  DigitMask restricted = 0;
  for (DigitMask common = a.digits & b.digits; common != 0; common &= common - 1) {
    const int digit = std::countr_zero(common) + 1;
    const CellSet& inA = a.places[digit];
    const CellSet& inB = b.places[digit];
    // For example, 4 at row 1, column 1 in A and at row 1, columns 5 and 6 in B: A's place sees
    // both of B's and none is shared, so 4 is restricted; were one of B's 4s outside row 1 and
    // that box, it would not be.
    if ((inA & inB).none() && (inA & ~SeenByAll(inB)).none()) restricted |= DigitBit(digit);
  }
  return restricted;
}

std::string NamedSetWords(const std::string& name, const AlmostLockedSet& set) {
  return Fill(Tr("Hints", "set %1 (%2: %3)"), {name, CellSeries(CellsIn(set.cells)), DigitList(set.digits, "or")});
}

void MarkSet(const CandidateGrid& grid, const AlmostLockedSet& set, CandidateRole role,
             std::vector<MarkedCandidate>& marked) {
  for (const int cell : CellsIn(set.cells)) {
    for (DigitMask rest = grid.candidates[cell]; rest != 0; rest &= rest - 1) {
      AddMarked(marked, {cell, std::countr_zero(rest) + 1, role});
    }
  }
}

}  // namespace quilvane
