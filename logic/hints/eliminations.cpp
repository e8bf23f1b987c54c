// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Finds and applies the techniques that rule candidates out.

#include "hints/eliminations.h"

#include <algorithm>
#include <bit>

#include "hints/step_building.h"

namespace quilvane {
namespace {

Unit RowUnit(int cell) { return {UnitKind::Row, RowOf(cell)}; }
Unit ColumnUnit(int cell) { return {UnitKind::Column, ColumnOf(cell)}; }
Unit BoxUnit(int cell) { return {UnitKind::Box, BoxOf(cell)}; }

bool IsIn(int cell, Unit unit) {
  switch (unit.kind) {
    case UnitKind::Row: return RowOf(cell) == unit.number;
    case UnitKind::Column: return ColumnOf(cell) == unit.number;
    case UnitKind::Box: return BoxOf(cell) == unit.number;
  }
  return false;
}

std::vector<int> CellsWithDigit(const CandidateGrid& grid, Unit unit, int digit) {
  std::vector<int> found;
  for (const int cell : CellsOf(unit)) {
    if (grid.candidates[cell] & DigitBit(digit)) found.push_back(cell);
  }
  return found;
}

// The candidates among digits in the target's cells outside the pattern.
// (Where a box meets a line, the pattern holds every cell with the digit.)
std::vector<Elimination> ClearOutside(const CandidateGrid& grid, Unit target, DigitMask digits,
                                      const std::vector<int>& pattern) {
  std::vector<Elimination> cleared;
  for (const int cell : CellsOf(target)) {
    if (std::ranges::find(pattern, cell) != pattern.end()) continue;
    for (DigitMask hit = grid.candidates[cell] & digits; hit != 0; hit &= hit - 1) {
      cleared.push_back({cell, std::countr_zero(hit) + 1});
    }
  }
  return cleared;
}

// A box whose digit keeps to one row or column: the rest of that line loses it.
void AddPointing(const CandidateGrid& grid, std::vector<EliminationStep>& steps) {
  for (int box = 0; box < 9; ++box) {
    const Unit boxUnit{UnitKind::Box, box};
    for (int digit = 1; digit <= 9; ++digit) {
      const std::vector<int> cells = CellsWithDigit(grid, boxUnit, digit);
      if (cells.size() < 2) continue;
      for (Unit (*lineOf)(int) : {RowUnit, ColumnUnit}) {
        const Unit line = lineOf(cells.front());
        if (!std::ranges::all_of(cells, [&](int cell) { return IsIn(cell, line); })) continue;
        auto cleared = ClearOutside(grid, line, DigitBit(digit), cells);
        if (!cleared.empty()) {
          steps.push_back({Technique::Pointing, boxUnit, line, DigitBit(digit), cells, std::move(cleared), {},
                           CandidatesAmong(grid, cells, DigitBit(digit))});
        }
      }
    }
  }
}

// A row or column whose digit keeps to one box: the rest of that box loses it.
void AddBoxLine(const CandidateGrid& grid, std::vector<EliminationStep>& steps) {
  for (const Unit line : AllUnits()) {
    if (line.kind == UnitKind::Box) continue;
    for (int digit = 1; digit <= 9; ++digit) {
      const std::vector<int> cells = CellsWithDigit(grid, line, digit);
      if (cells.size() < 2) continue;
      const Unit box = BoxUnit(cells.front());
      if (!std::ranges::all_of(cells, [&](int cell) { return IsIn(cell, box); })) continue;
      auto cleared = ClearOutside(grid, box, DigitBit(digit), cells);
      if (!cleared.empty()) {
        steps.push_back({Technique::BoxLine, line, box, DigitBit(digit), cells, std::move(cleared), {},
                         CandidatesAmong(grid, cells, DigitBit(digit))});
      }
    }
  }
}

// Two cells of a unit left with the same two digits: the unit's other cells
// lose both.
void AddNakedPairs(const CandidateGrid& grid, std::vector<EliminationStep>& steps) {
  for (const Unit unit : AllUnits()) {
    const std::array<int, 9> cells = CellsOf(unit);
    for (int i = 0; i < 9; ++i) {
      const DigitMask pair = grid.candidates[cells[i]];
      if (std::popcount(pair) != 2) continue;
      for (int j = i + 1; j < 9; ++j) {
        if (grid.candidates[cells[j]] != pair) continue;
        const std::vector<int> pattern{cells[i], cells[j]};
        auto cleared = ClearOutside(grid, unit, pair, pattern);
        if (cleared.empty()) continue;
        steps.push_back({Technique::NakedPair, unit, {}, pair, pattern, std::move(cleared), {},
                         CandidatesAmong(grid, pattern, pair)});
      }
    }
  }
}

// Two digits with the same two places in a unit: those cells lose every
// other digit.
void AddHiddenPairs(const CandidateGrid& grid, std::vector<EliminationStep>& steps) {
  for (const Unit unit : AllUnits()) {
    std::array<std::vector<int>, 10> places;
    for (int digit = 1; digit <= 9; ++digit) places[digit] = CellsWithDigit(grid, unit, digit);
    for (int first = 1; first <= 9; ++first) {
      if (places[first].size() != 2) continue;
      for (int second = first + 1; second <= 9; ++second) {
        if (places[second] != places[first]) continue;
        const DigitMask pair = DigitBit(first) | DigitBit(second);
        std::vector<Elimination> cleared;
        for (const int cell : places[first]) {
          for (DigitMask rest = grid.candidates[cell] & ~pair; rest != 0; rest &= rest - 1) {
            cleared.push_back({cell, std::countr_zero(rest) + 1});
          }
        }
        if (!cleared.empty()) {
          steps.push_back({Technique::HiddenPair, unit, {}, pair, places[first], std::move(cleared), {},
                           CandidatesAmong(grid, places[first], pair)});
        }
      }
    }
  }
}

}  // namespace

std::vector<EliminationStep> FindEliminations(const CandidateGrid& grid) {
  std::vector<EliminationStep> steps;
  AddPointing(grid, steps);
  AddBoxLine(grid, steps);
  AddNakedPairs(grid, steps);
  AddHiddenPairs(grid, steps);
  return steps;
}

void ApplyElimination(CandidateGrid& grid, const EliminationStep& step) {
  for (const Elimination& gone : step.cleared) {
    grid.candidates[gone.cell] &= static_cast<DigitMask>(~DigitBit(gone.digit));
  }
}

}  // namespace quilvane
