// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// BUG+1: the one cell of three candidates among cells of two, and the digit
// that has three places in its units.

#include "hints/bug.h"

#include <bit>

#include "hints/hint_wording.h"
#include "hints/step_building.h"
#include "text/translation.h"

namespace quilvane {
namespace {

// The one empty cell with three candidates when every other has two; -1
// otherwise.
int OnlyCellOfThree(const CandidateGrid& grid) {
  int found = -1;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (grid.values[cell] != 0) continue;
    const int count = std::popcount(grid.candidates[cell]);
    if (count == 3 && found < 0) {
      found = cell;
    } else if (count != 2) {
      return -1;
    }
  }
  return found;
}

// Every digit has no place or two in every unit.
bool EveryDigitTwiceOrNever(const CandidateGrid& grid) {
  for (int unit = 0; unit < 27; ++unit) {
    std::array<int, 10> places{};
    for (const int cell : kUnitCells[unit]) {
      for (DigitMask rest = grid.candidates[cell]; rest != 0; rest &= rest - 1) ++places[std::countr_zero(rest) + 1];
    }
    for (int digit = 1; digit <= 9; ++digit) {
      if (places[digit] != 0 && places[digit] != 2) return false;
    }
  }
  return true;
}

std::string BugReason(int cell, int digit, DigitMask others) {
  const std::string d = std::to_string(digit);
  const std::string where = CellName(cell);
  return Fill(Tr("Hints", "BUG+1: every empty cell but %1 holds two candidates, and every digit has two places in "
                          "each row, column and box it is missing from, but %2, which has three around %1; if %1 "
                          "were not %2, every cell and unit would be left a pair that could be filled in two ways, "
                          "and the puzzle would have a second solution; so %1 is %2 and cannot be %3"),
              {where, d, DigitList(others, "or")});
}

}  // namespace

std::optional<EliminationStep> FindBugPlusOne(const CandidateGrid& grid) {
  const int cell = OnlyCellOfThree(grid);
  if (cell < 0) return std::nullopt;
  for (DigitMask rest = grid.candidates[cell]; rest != 0; rest &= rest - 1) {
    const int digit = std::countr_zero(rest) + 1;
    CandidateGrid without = grid;
    without.candidates[cell] &= static_cast<DigitMask>(~DigitBit(digit));
    if (!EveryDigitTwiceOrNever(without)) continue;
    const DigitMask others = without.candidates[cell];
    std::vector<Elimination> cleared;
    for (DigitMask gone = others; gone != 0; gone &= gone - 1) cleared.push_back({cell, std::countr_zero(gone) + 1});
    return EliminationStep{Technique::BugPlusOne, {}, {}, DigitBit(digit), {cell}, std::move(cleared),
                           BugReason(cell, digit, others), {{cell, digit, CandidateRole::Pattern}}, {}};
  }
  return std::nullopt;
}

}  // namespace quilvane
