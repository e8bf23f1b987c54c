// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The wings: a pivot and two pincers, or two pair cells joined by a digit's
// only two places in a unit.

#include "hints/wings.h"

#include <bit>

#include "hints/hint_wording.h"
#include "hints/step_building.h"

namespace quilvane {
namespace {

int OnlyDigit(DigitMask mask) { return std::countr_zero(mask) + 1; }

std::string CellWithDigits(const CandidateGrid& grid, int cell) {
  return CellName(cell) + " (" + DigitList(grid.candidates[cell], "or") + ")";
}

std::string WingReason(const CandidateGrid& grid, Technique technique, int pivot, int first, int second,
                       int digit, const std::vector<Elimination>& cleared) {
  const std::string d = std::to_string(digit);
  return TechniqueName(technique) + ": " + CellWithDigits(grid, pivot) + " sees " + CellWithDigits(grid, first) +
         " and " + CellWithDigits(grid, second) + "; whichever the first is, one of the other two is " + d +
         ", so " + CellList(LosingCells(cleared)) + ", seeing " +
         (technique == Technique::XYZWing ? "all three" : "both") + ", cannot be " + d;
}

// pivot holds xy (XY-Wing, two digits) or xyz (XYZ-Wing, three); the
// pincers hold two digits each, share the eliminated digit z and cover the
// pivot's digits between them.
std::optional<EliminationStep> WingAt(const CandidateGrid& grid, int pivot, int first, int second,
                                      Technique technique) {
  const DigitMask a = grid.candidates[first];
  const DigitMask b = grid.candidates[second];
  const DigitMask p = grid.candidates[pivot];
  const DigitMask z = a & b;
  if (std::popcount(z) != 1 || a == b) return std::nullopt;
  const bool xyz = technique == Technique::XYZWing;
  if ((a | b) != (xyz ? p : static_cast<DigitMask>(p | z)) || (!xyz && (p & z))) return std::nullopt;
  CellSet wing = SetOf({first, second});
  if (xyz) wing.set(pivot);
  const std::vector<Elimination> cleared = ClearDigit(grid, SeenByAll(wing), OnlyDigit(z));
  if (cleared.empty()) return std::nullopt;
  return EliminationStep{technique, {}, {}, z, {first, pivot, second}, cleared,
                         WingReason(grid, technique, pivot, first, second, OnlyDigit(z), cleared)};
}

std::optional<EliminationStep> FindPivotWing(const CandidateGrid& grid, int pivotSize, Technique technique) {
  for (int pivot = 0; pivot < kCellCount; ++pivot) {
    if (grid.values[pivot] != 0 || std::popcount(grid.candidates[pivot]) != pivotSize) continue;
    std::vector<int> pincers;
    for (const int peer : PeersOf(pivot)) {
      const DigitMask own = grid.candidates[peer];
      if (std::popcount(own) == 2 && (own & grid.candidates[pivot])) pincers.push_back(peer);
    }
    for (std::size_t i = 0; i < pincers.size(); ++i) {
      for (std::size_t j = i + 1; j < pincers.size(); ++j) {
        if (auto step = WingAt(grid, pivot, pincers[i], pincers[j], technique)) return step;
      }
    }
  }
  return std::nullopt;
}

std::string WWingReason(int first, int second, int linkA, int linkB, int unit, int a, int b,
                        const std::vector<Elimination>& cleared) {
  const std::string da = std::to_string(a);
  const std::string db = std::to_string(b);
  return "W-Wing: " + CellName(first) + " and " + CellName(second) + " can only be " + da + " or " + db +
         ", and " + da + " goes in " + CellName(linkA) + " or " + CellName(linkB) + " within " +
         UnitName(kUnits[unit]) + ", which they see; so one of the two cells is " + db + ", and " +
         CellList(LosingCells(cleared)) + ", seeing both, cannot be " + db;
}

// first and second hold the same two digits; a strong link on one of them,
// each end seeing one of the cells, makes the other digit one of theirs.
std::optional<EliminationStep> WWingAt(const CandidateGrid& grid, const std::array<CellSet, 10>& byDigit, int first,
                                       int second) {
  const DigitMask pair = grid.candidates[first];
  for (DigitMask rest = pair; rest != 0; rest &= rest - 1) {
    const int a = OnlyDigit(rest & -rest);
    const int b = OnlyDigit(pair & ~(rest & -rest));
    const std::vector<Elimination> cleared = ClearDigit(grid, SeenByAll(SetOf({first, second})), b);
    if (cleared.empty()) continue;
    for (int unit = 0; unit < 27; ++unit) {
      const CellSet inUnit = UnitSet(unit) & byDigit[a];
      if (inUnit.count() != 2) continue;
      const std::vector<int> ends = CellsIn(inUnit);
      if (ends.size() != 2 || UnitSet(unit)[first] || UnitSet(unit)[second]) continue;
      for (const auto& [x, y] : {std::pair{ends[0], ends[1]}, std::pair{ends[1], ends[0]}}) {
        if (PeerSet(first)[x] && PeerSet(second)[y]) {
          return EliminationStep{Technique::WWing, {}, {}, DigitBit(b), {first, x, y, second}, cleared,
                                 WWingReason(first, second, x, y, unit, a, b, cleared)};
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<EliminationStep> FindXYWing(const CandidateGrid& grid) {
  return FindPivotWing(grid, 2, Technique::XYWing);
}

std::optional<EliminationStep> FindXYZWing(const CandidateGrid& grid) {
  return FindPivotWing(grid, 3, Technique::XYZWing);
}

std::optional<EliminationStep> FindWWing(const CandidateGrid& grid) {
  const std::array<CellSet, 10> byDigit = PlacesByDigit(grid);
  for (int first = 0; first < kCellCount; ++first) {
    if (std::popcount(grid.candidates[first]) != 2) continue;
    for (int second = first + 1; second < kCellCount; ++second) {
      if (grid.candidates[second] != grid.candidates[first] || PeerSet(first)[second]) continue;
      if (auto step = WWingAt(grid, byDigit, first, second)) return step;
    }
  }
  return std::nullopt;
}

}  // namespace quilvane
