// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Forcing chains: every candidate's singles are worked out once, and the
// cell, unit and contradiction forms are read off those outcomes.

#include "hints/forcing_chains.h"

#include <bit>
#include <map>

#include "hints/hint_wording.h"
#include "hints/step_building.h"

namespace quilvane {
namespace {

// Where a candidate's singles end: the grid they leave, or what broke.
struct Outcome {
  CandidateGrid grid;
  std::string broken;  // empty when no contradiction was met
};

std::string BrokenUnit(const CandidateGrid& grid) {
  for (int unit = 0; unit < 27; ++unit) {
    DigitMask covered = 0;
    for (const int cell : kUnitCells[unit]) {
      covered |= grid.values[cell] != 0 ? DigitBit(grid.values[cell]) : grid.candidates[cell];
    }
    if (covered != kAllDigits) {
      return "no place for " + std::to_string(std::countr_zero<unsigned>(~covered & kAllDigits) + 1) + " in " +
             UnitName(kUnits[unit]);
    }
  }
  return {};
}

std::string BrokenCell(const CandidateGrid& grid) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (grid.values[cell] == 0 && grid.candidates[cell] == 0) return CellName(cell) + " with no candidate";
  }
  return {};
}

// Places every hidden single of the grid as it stands; true if any.
bool PlaceHiddenSingles(CandidateGrid& grid) {
  bool placed = false;
  for (int unit = 0; unit < 27; ++unit) {
    DigitMask once = 0, twice = 0;
    for (const int cell : kUnitCells[unit]) {
      twice |= once & grid.candidates[cell];
      once |= grid.candidates[cell];
    }
    for (DigitMask alone = once & ~twice; alone != 0; alone &= alone - 1) {
      for (const int cell : kUnitCells[unit]) {
        if (grid.candidates[cell] & alone & -alone) {
          PlaceDigit(grid, cell, std::countr_zero(alone) + 1);
          placed = true;
          break;
        }
      }
    }
  }
  return placed;
}

bool PlaceNakedSingles(CandidateGrid& grid) {
  bool placed = false;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (grid.values[cell] == 0 && std::popcount(grid.candidates[cell]) == 1) {
      PlaceDigit(grid, cell, std::countr_zero(grid.candidates[cell]) + 1);
      placed = true;
    }
  }
  return placed;
}

Outcome Follow(CandidateGrid grid, int cell, int digit) {
  PlaceDigit(grid, cell, digit);
  for (;;) {
    std::string broken = BrokenCell(grid);
    if (broken.empty()) broken = BrokenUnit(grid);
    if (!broken.empty()) return {grid, broken};
    if (!PlaceNakedSingles(grid) && !PlaceHiddenSingles(grid)) return {grid, {}};
  }
}

using Outcomes = std::map<std::pair<int, int>, Outcome>;  // by (cell, digit)

Outcomes FollowEveryCandidate(const CandidateGrid& grid) {
  Outcomes outcomes;
  for (int cell = 0; cell < kCellCount; ++cell) {
    for (DigitMask rest = grid.candidates[cell]; rest != 0; rest &= rest - 1) {
      const int digit = std::countr_zero(rest) + 1;
      outcomes.emplace(std::pair{cell, digit}, Follow(grid, cell, digit));
    }
  }
  return outcomes;
}

std::string Assumed(int cell, int digit) { return CellName(cell) + " were " + std::to_string(digit); }

EliminationStep Contradiction(int cell, int digit, const Outcome& outcome) {
  return {Technique::ForcingChain, {}, {}, DigitBit(digit), {cell}, {{cell, digit}},
          "Forcing chain: if " + Assumed(cell, digit) + ", the singles that follow would leave " + outcome.broken +
              ", so " + CellName(cell) + " cannot be " + std::to_string(digit)};
}

std::optional<EliminationStep> FindContradiction(const CandidateGrid& grid, const Outcomes& outcomes, bool pairsOnly) {
  for (const auto& [candidate, outcome] : outcomes) {
    const auto [cell, digit] = candidate;
    if (pairsOnly && std::popcount(grid.candidates[cell]) != 2) continue;
    if (!outcome.broken.empty()) return Contradiction(cell, digit, outcome);
  }
  return std::nullopt;
}


// The choices one forcing chain starts from, and how to say them.
struct Branches {
  std::vector<std::pair<int, int>> candidates;  // (cell, digit)
  std::vector<int> cells;                       // where they lie, in index order
  std::string from;                             // "from row 2, column 3 (5 or 8): whichever it holds"
};

std::vector<Branches> CellBranches(const CandidateGrid& grid) {
  std::vector<Branches> all;
  for (int cell = 0; cell < kCellCount; ++cell) {
    const DigitMask options = grid.candidates[cell];
    if (grid.values[cell] != 0 || std::popcount(options) < 2) continue;
    Branches branches{{}, {cell}, "from " + CellName(cell) + " (" + DigitList(options, "or") + "): whichever it holds"};
    for (DigitMask rest = options; rest != 0; rest &= rest - 1) {
      branches.candidates.push_back({cell, std::countr_zero(rest) + 1});
    }
    all.push_back(std::move(branches));
  }
  return all;
}

std::vector<Branches> UnitBranches(const CandidateGrid& grid) {
  std::vector<Branches> all;
  const std::array<CellSet, 10> byDigit = PlacesByDigit(grid);
  for (int unit = 0; unit < 27; ++unit) {
    for (int digit = 1; digit <= 9; ++digit) {
      const std::vector<int> places = CellsIn(UnitSet(unit) & byDigit[digit]);
      if (places.size() < 2) continue;
      const std::string d = std::to_string(digit);
      Branches branches{{}, places,
                        "from the places of " + d + " in " + UnitName(kUnits[unit]) + " (" +
                            CellListWithin(kUnits[unit], places) + "): wherever " + d + " goes"};
      for (const int cell : places) branches.candidates.push_back({cell, digit});
      all.push_back(std::move(branches));
    }
  }
  return all;
}

// What every branch forces alike, as eliminations on the grid: a placement
// (the cell's other candidates go) when placements is true, otherwise one
// candidate every branch takes away. target receives the cell concerned.
std::vector<Elimination> CommonConclusion(const CandidateGrid& grid, const Outcomes& outcomes,
                                          const Branches& branches, bool placements, int& target) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (grid.values[cell] != 0) continue;
    DigitMask kept = grid.candidates[cell];   // what some branch still allows
    DigitMask placed = kAllDigits;            // what every branch places there
    DigitMask allowed = 0;
    for (const auto& candidate : branches.candidates) {
      const CandidateGrid& after = outcomes.at(candidate).grid;
      const int value = after.values[cell];
      placed &= value != 0 ? DigitBit(value) : 0;
      allowed |= value != 0 ? DigitBit(value) : after.candidates[cell];
    }
    kept &= allowed;
    const DigitMask gone = placements ? (placed != 0 ? grid.candidates[cell] & ~placed : 0)
                                      : static_cast<DigitMask>(grid.candidates[cell] & ~kept);
    if (gone == 0) continue;
    target = cell;
    std::vector<Elimination> cleared;
    for (DigitMask rest = gone; rest != 0; rest &= rest - 1) cleared.push_back({cell, std::countr_zero(rest) + 1});
    return cleared;
  }
  return {};
}

std::optional<EliminationStep> FindVerity(const CandidateGrid& grid, const Outcomes& outcomes,
                                          const std::vector<Branches>& groups, bool placements) {
  for (const Branches& branches : groups) {
    bool broken = false;
    for (const auto& candidate : branches.candidates) broken = broken || !outcomes.at(candidate).broken.empty();
    if (broken) continue;
    int target = -1;
    std::vector<Elimination> cleared = CommonConclusion(grid, outcomes, branches, placements, target);
    if (cleared.empty()) continue;
    DigitMask digits = 0;  // the digits the cell loses
    for (const Elimination& gone : cleared) digits |= DigitBit(gone.digit);
    const std::string what = placements
        ? "put " + DigitList(static_cast<DigitMask>(grid.candidates[target] & ~digits), "or") + " in " +
              CellName(target) + ", so that cell cannot be " + DigitList(digits, "or")
        : "take " + DigitList(digits, "and") + " from " + CellName(target) + ", so that cell cannot be " +
              DigitList(digits, "or");
    std::vector<int> pattern = branches.cells;
    pattern.push_back(target);
    return EliminationStep{Technique::ForcingChain, {}, {}, digits, pattern, cleared,
                           "Forcing chain " + branches.from + ", the singles that follow " + what};
  }
  return std::nullopt;
}

}  // namespace

std::optional<EliminationStep> FindForcingChain(const CandidateGrid& grid) {
  const Outcomes outcomes = FollowEveryCandidate(grid);
  if (auto step = FindContradiction(grid, outcomes, true)) return step;
  const std::vector<Branches> cells = CellBranches(grid);
  const std::vector<Branches> units = UnitBranches(grid);
  if (auto step = FindVerity(grid, outcomes, cells, true)) return step;
  if (auto step = FindVerity(grid, outcomes, units, true)) return step;
  if (auto step = FindContradiction(grid, outcomes, false)) return step;
  if (auto step = FindVerity(grid, outcomes, cells, false)) return step;
  return FindVerity(grid, outcomes, units, false);
}

}  // namespace quilvane
