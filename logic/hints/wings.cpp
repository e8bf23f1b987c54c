// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The wings: a pivot and two pincers, or two pair cells joined by a digit's
// only two places in a unit.

#include "hints/wings.h"

#include <algorithm>
#include <bit>

#include "hints/hint_wording.h"
#include "hints/step_building.h"
#include "text/translation.h"

namespace quilvane {
namespace {

int OnlyDigit(DigitMask mask) { return std::countr_zero(mask) + 1; }

std::string CellWithDigits(const CandidateGrid& grid, int cell) {
  return CellName(cell) + " (" + DigitList(grid.candidates[cell], "or") + ")";
}

// The pivot's digit the pincer shares, besides z.
int SharedDigit(const CandidateGrid& grid, int pivot, int pincer, int z) {
  return OnlyDigit(grid.candidates[pivot] & grid.candidates[pincer] & ~DigitBit(z));
}

// "XY-Wing with pivot row 8, column 3 (7 or 8): if it is 7, row 8, column 4
// is 9; if 8, row 9, column 1 is 9; so ... cannot be 9".
std::string WingReason(const CandidateGrid& grid, Technique technique, int pivot, int first, int second, int z,
                       const std::vector<Elimination>& cleared) {
  const std::string pattern =
      technique == Technique::XYZWing
          ? Tr("Hints", "%1 with pivot %2: if it is %3, %4 is %5; if %6, %7 is %5; else it is %5 itself; so %8, "
                        "seeing all three, cannot be %5")
          : Tr("Hints", "%1 with pivot %2: if it is %3, %4 is %5; if %6, %7 is %5; so %8, seeing both, cannot be %5");
  return Fill(pattern, {TechniqueName(technique), CellWithDigits(grid, pivot),
                        std::to_string(SharedDigit(grid, pivot, first, z)), CellName(first), std::to_string(z),
                        std::to_string(SharedDigit(grid, pivot, second, z)), CellName(second),
                        CellSeries(LosingCells(cleared))});
}

// The wing read as a chain: z in the first pincer, its other digit, the
// pivot, and on to z in the second; the XYZ-Wing's pivot links each pincer
// by the digit they share.
std::vector<ChainLink> WingLinks(const CandidateGrid& grid, int pivot, int first, int second, int z) {
  const int x = SharedDigit(grid, pivot, first, z);
  const int y = SharedDigit(grid, pivot, second, z);
  std::vector<ChainLink> links{{first, z, first, x, true}, {first, x, pivot, x, false}};
  if (std::popcount(grid.candidates[pivot]) == 2) links.push_back({pivot, x, pivot, y, true});
  links.push_back({pivot, y, second, y, false});
  links.push_back({second, y, second, z, true});
  return links;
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
  const std::vector<int> pattern{first, pivot, second};
  return EliminationStep{technique, {}, {}, z, pattern, cleared,
                         WingReason(grid, technique, pivot, first, second, OnlyDigit(z), cleared),
                         CandidatesAmong(grid, pattern, kAllDigits),
                         WingLinks(grid, pivot, first, second, OnlyDigit(z))};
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

// "W-Wing: row 2, column 7 and row 3, column 3 can only be 1 or 6; the 1 of
// row 1 (column 3 or 7) sees one of them, which is then 6, so ...".
std::string WWingReason(int first, int second, int linkA, int linkB, int unit, int a, int b,
                        const std::vector<Elimination>& cleared) {
  const std::string da = std::to_string(a);
  const std::string db = std::to_string(b);
  const int low = std::min(linkA, linkB);
  const int high = std::max(linkA, linkB);
  const UnitKind kind = kUnits[unit].kind;
  const auto either = [](const std::string& pattern, int a, int b) {
    return Fill(pattern, {std::to_string(a + 1), std::to_string(b + 1)});
  };
  const std::string where = kind == UnitKind::Row
                                ? either(Tr("Hints", "column %1 or %2"), ColumnOf(low), ColumnOf(high))
                            : kind == UnitKind::Column ? either(Tr("Hints", "row %1 or %2"), RowOf(low), RowOf(high))
                                                       : JoinWords({CellName(low), CellName(high)}, "or");
  return Fill(Tr("Hints", "W-Wing: %1 and %2 can only be %3; the %4 of %5 (%6) sees one of them, which is then %7, so "
                          "%8, seeing both, cannot be %7"),
              {CellName(first), CellName(second), DigitList(DigitBit(a) | DigitBit(b), "or"), da,
               UnitName(kUnits[unit]), where, db, CellSeries(LosingCells(cleared))});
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
        if (!PeerSet(first)[x] || !PeerSet(second)[y]) continue;
        std::vector<MarkedCandidate> candidates = CandidatesAmong(grid, {first}, pair);
        candidates.push_back({x, a, CandidateRole::Pattern});
        candidates.push_back({y, a, CandidateRole::Pattern});
        for (const MarkedCandidate& own : CandidatesAmong(grid, {second}, pair)) candidates.push_back(own);
        return EliminationStep{
            Technique::WWing, {}, {}, DigitBit(b), {first, x, y, second}, cleared,
            WWingReason(first, second, x, y, unit, a, b, cleared), std::move(candidates),
            {{first, b, first, a, true}, {first, a, x, a, false}, {x, a, y, a, true}, {y, a, second, a, false},
             {second, a, second, b, true}}};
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
