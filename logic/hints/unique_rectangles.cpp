// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Unique rectangles. Each type looks at the rectangle's "floor" (cells
// holding just the two digits) and "roof" (cells with more).

#include "hints/unique_rectangles.h"

#include <algorithm>
#include <bit>

#include "hints/hint_wording.h"
#include "hints/step_building.h"

namespace quilvane {
namespace {

struct Rectangle {
  std::array<int, 4> cells;  // index order: top left, top right, bottom left, bottom right
  DigitMask pair;
};

const char* const kSwap = "else the four cells could swap them";

// "Unique rectangle (type 2) on the digits 4 and 8 in rows 1 and 3, columns
// 2 and 7", "Hidden rectangle on ...".
std::string IntroNamed(const Rectangle& r, const std::string& name) {
  const auto pairOf = [](const char* noun, int a, int b) {
    return std::string(noun) + " " + std::to_string(a + 1) + " and " + std::to_string(b + 1);
  };
  return name + " on " + TheDigits(r.pair) + " in " + pairOf("rows", RowOf(r.cells[0]), RowOf(r.cells[3])) + ", " +
         pairOf("columns", ColumnOf(r.cells[0]), ColumnOf(r.cells[3]));
}

std::string Intro(const Rectangle& r, int type) {
  return IntroNamed(r, "Unique rectangle (type " + std::to_string(type) + ")");
}

// The rectangle's candidates, and those of extra cells the step reads.
EliminationStep RectangleStep(const CandidateGrid& grid, const Rectangle& r, std::vector<Elimination> cleared,
                              std::string reason, DigitMask extra = 0, const std::vector<int>& others = {}) {
  SortEliminations(cleared);
  const std::vector<int> cells(r.cells.begin(), r.cells.end());
  std::vector<MarkedCandidate> candidates = CandidatesAmong(grid, cells, static_cast<DigitMask>(r.pair | extra));
  for (const MarkedCandidate& more : CandidatesAmong(grid, others, kAllDigits)) candidates.push_back(more);
  EliminationStep step{Technique::UniqueRectangle, {}, {}, r.pair, cells, std::move(cleared), std::move(reason),
                       std::move(candidates)};
  step.details = {"A puzzle with one solution never leaves four cells of two rows, two columns and two boxes "
                  "holding just the same two digits: they could swap them."};
  return step;
}

// The other digit of the pair.
int OtherOf(DigitMask pair, int digit) { return std::countr_zero(static_cast<unsigned>(pair & ~DigitBit(digit))) + 1; }

// Three cells hold just the pair: the fourth cannot be either digit.
std::optional<EliminationStep> TypeOne(const CandidateGrid& grid, const Rectangle& r, const std::vector<int>& roof) {
  if (roof.size() != 1) return std::nullopt;
  std::vector<Elimination> cleared;
  for (DigitMask rest = r.pair; rest != 0; rest &= rest - 1) cleared.push_back({roof[0], std::countr_zero(rest) + 1});
  return RectangleStep(grid, r, cleared, Intro(r, 1) + ": " + CellName(roof[0]) + " cannot be " +
                                             DigitList(r.pair, "or") + ", " + kSwap);
}

// Both roof cells hold one same extra digit: one of them is it.
std::optional<EliminationStep> TypeTwo(const CandidateGrid& grid, const Rectangle& r, const std::vector<int>& roof) {
  const DigitMask extra = grid.candidates[roof[0]] & ~r.pair;
  if (std::popcount(extra) != 1 || grid.candidates[roof[1]] != grid.candidates[roof[0]]) return std::nullopt;
  const int digit = std::countr_zero(extra) + 1;
  std::vector<Elimination> cleared = ClearDigit(grid, SeenByAll(SetOf(roof)), digit);
  if (cleared.empty()) return std::nullopt;
  const std::string d = std::to_string(digit);
  EliminationStep step = RectangleStep(grid, r, cleared,
                                       Intro(r, 2) + ": " + CellName(roof[0]) + " or " + CellName(roof[1]) +
                                           " must be " + d + ", so " + CellList(LosingCells(cleared)) +
                                           ", seeing both, cannot be " + d,
                                       extra);
  step.details.push_back("If neither were " + d + ", the four cells would hold only " + DigitList(r.pair, "and") +
                         " and could swap them for a second solution.");
  return step;
}

// In a unit holding both roof cells, one digit of the pair keeps to them:
// the other digit of the pair goes from both.
std::optional<EliminationStep> TypeFour(const CandidateGrid& grid, const Rectangle& r, const std::vector<int>& roof) {
  for (int unit = 0; unit < 27; ++unit) {
    if (!UnitSet(unit)[roof[0]] || !UnitSet(unit)[roof[1]]) continue;
    for (DigitMask rest = r.pair; rest != 0; rest &= rest - 1) {
      const int kept = std::countr_zero(rest) + 1;
      const int other = std::countr_zero(static_cast<DigitMask>(r.pair & ~(rest & -rest))) + 1;
      if ((UnitSet(unit) & PlacesOf(grid, kept)) != SetOf(roof)) continue;
      std::vector<Elimination> cleared{{roof[0], other}, {roof[1], other}};
      return RectangleStep(grid, r, cleared,
                           Intro(r, 4) + ": in " + UnitName(kUnits[unit]) + ", " + TheDigits(DigitBit(kept)) +
                               " can only go in " + CellListWithin(kUnits[unit], roof) + ", so neither can be " +
                               std::to_string(other) + ", " + kSwap);
    }
  }
  return std::nullopt;
}

// The roof's extra digits act as one cell: with `chosen` other cells of a
// unit holding both roofs they make a naked subset.
std::optional<EliminationStep> TypeThreeIn(const CandidateGrid& grid, const Rectangle& r,
                                           const std::vector<int>& roof, int unit) {
  const DigitMask extra = (grid.candidates[roof[0]] | grid.candidates[roof[1]]) & ~r.pair;
  const std::vector<int> others = CellsIn(UnitSet(unit) & ~SetOf(roof) & ~SetOf({r.cells.begin(), r.cells.end()}));
  const int count = static_cast<int>(others.size());
  for (unsigned choice = 1; choice < (1u << count); ++choice) {
    if (std::popcount(choice) > 3) continue;
    DigitMask digits = extra;
    std::vector<int> chosen;
    for (int k = 0; k < count; ++k) {
      if (!(choice & (1u << k))) continue;
      if (grid.values[others[k]] != 0) digits = kAllDigits;
      digits |= grid.candidates[others[k]];
      chosen.push_back(others[k]);
    }
    if (std::popcount(digits) != static_cast<int>(chosen.size()) + 1) continue;
    std::vector<Elimination> cleared;
    for (int digit = 1; digit <= 9; ++digit) {
      if (!(digits & DigitBit(digit))) continue;
      for (const Elimination& gone : ClearDigit(grid, UnitSet(unit) & ~SetOf(roof) & ~SetOf(chosen), digit)) {
        cleared.push_back(gone);
      }
    }
    if (cleared.empty()) continue;
    EliminationStep step = RectangleStep(
        grid, r, cleared,
        Intro(r, 3) + ": with " + CellList(chosen) + ", its extra digits make a naked subset of " +
            DigitList(digits, "and") + " in " + UnitName(kUnits[unit]) + ", so " + CellList(LosingCells(cleared)) +
            " cannot be " + DigitList(digits, "or"),
        extra, chosen);
    step.details.push_back(Capitalized(CellName(roof[0])) + " and " + CellName(roof[1]) + " must hold " +
                           DigitList(extra, "or") + " between them, " + kSwap + ".");
    step.details.push_back("So they act as one cell holding " + DigitList(extra, "or") + ": with " +
                           CellList(chosen) + ", " + std::to_string(std::popcount(digits)) + " digits keep to " +
                           std::to_string(std::popcount(digits)) + " places in " + UnitName(kUnits[unit]) + ".");
    return step;
  }
  return std::nullopt;
}

std::optional<EliminationStep> TypeThree(const CandidateGrid& grid, const Rectangle& r, const std::vector<int>& roof) {
  for (int unit = 0; unit < 27; ++unit) {
    if (!UnitSet(unit)[roof[0]] || !UnitSet(unit)[roof[1]]) continue;
    if (auto step = TypeThreeIn(grid, r, roof, unit)) return step;
  }
  return std::nullopt;
}

// Two roof cells across a diagonal, or three, each with the same one extra
// digit: one of them holds it.
std::optional<EliminationStep> TypeFive(const CandidateGrid& grid, const Rectangle& r, const std::vector<int>& roof) {
  const DigitMask extra = grid.candidates[roof[0]] & ~r.pair;
  if (std::popcount(extra) != 1) return std::nullopt;
  for (const int cell : roof) {
    if (grid.candidates[cell] != (r.pair | extra)) return std::nullopt;
  }
  const int digit = std::countr_zero(extra) + 1;
  std::vector<Elimination> cleared = ClearDigit(grid, SeenByAll(SetOf(roof)), digit);
  if (cleared.empty()) return std::nullopt;
  const std::string d = std::to_string(digit);
  EliminationStep step = RectangleStep(grid, r, cleared,
                                       Intro(r, 5) + ": one of " + CellList(roof) + " must be " + d + ", so " +
                                           CellList(LosingCells(cleared)) + ", seeing all of them, cannot be " + d,
                                       extra);
  step.details.push_back("If none of them were " + d + ", the four cells would hold only " +
                         DigitList(r.pair, "and") + " and could swap them for a second solution.");
  return step;
}

// The rectangle's cells of each row (or of each column), for type 6.
bool KeepsToRectangle(const CellSet& places, const Rectangle& r, bool rows) {
  for (const int first : {0, rows ? 2 : 1}) {
    const int second = rows ? first + 1 : first + 2;
    const int unit = rows ? RowOf(r.cells[first]) : 9 + ColumnOf(r.cells[first]);
    if ((UnitSet(unit) & places) != SetOf({r.cells[first], r.cells[second]})) return false;
  }
  return true;
}

// Floor and roof across the diagonals: when one digit of the pair keeps to
// the rectangle in both its rows (or both columns), it fills two opposite
// corners; in the roof it would leave the floor the other digit twice.
std::optional<EliminationStep> TypeSix(const CandidateGrid& grid, const Rectangle& r, const std::vector<int>& roof) {
  for (DigitMask rest = r.pair; rest != 0; rest &= rest - 1) {
    const int digit = std::countr_zero(rest) + 1;
    const CellSet places = PlacesOf(grid, digit);
    for (const bool rows : {true, false}) {
      if (!KeepsToRectangle(places, r, rows)) continue;
      std::vector<int> floor;
      for (const int cell : r.cells) {
        if (std::find(roof.begin(), roof.end(), cell) == roof.end()) floor.push_back(cell);
      }
      const std::string d = std::to_string(digit);
      const std::string other = std::to_string(OtherOf(r.pair, digit));
      const std::string lines = rows ? "rows " + std::to_string(RowOf(r.cells[0]) + 1) + " and " +
                                           std::to_string(RowOf(r.cells[3]) + 1)
                                     : "columns " + std::to_string(ColumnOf(r.cells[0]) + 1) + " and " +
                                           std::to_string(ColumnOf(r.cells[3]) + 1);
      EliminationStep step = RectangleStep(grid, r, {{roof[0], digit}, {roof[1], digit}},
                                           Intro(r, 6) + ": in " + lines + ", " + TheDigits(DigitBit(digit)) +
                                               " can only go in the four cells, so neither " + CellName(roof[0]) +
                                               " nor " + CellName(roof[1]) + " can be " + d + ", " + kSwap);
      step.details.push_back("So " + d + " fills two opposite corners of the four cells. Were it in " +
                             CellName(roof[0]) + " and " + CellName(roof[1]) + ", " + CellName(floor[0]) + " and " +
                             CellName(floor[1]) + " could only be " + other + ", and the four cells would hold only " +
                             DigitList(r.pair, "and") + ".");
      return step;
    }
  }
  return std::nullopt;
}

// A corner holding just the pair; opposite it a cell whose row and column
// keep one digit of the pair to the rectangle. Were that cell the other
// digit, the first would be too, and the digit would fill the other corners.
std::optional<EliminationStep> HiddenRectangle(const CandidateGrid& grid, const Rectangle& r) {
  for (int corner = 0; corner < 4; ++corner) {
    if (grid.candidates[r.cells[corner]] != r.pair) continue;
    const int far = r.cells[3 - corner];
    const int rowMate = r.cells[(3 - corner) ^ 1];     // beside far in its row
    const int columnMate = r.cells[(3 - corner) ^ 2];  // above or below far
    for (DigitMask rest = r.pair; rest != 0; rest &= rest - 1) {
      const int digit = std::countr_zero(rest) + 1;
      const CellSet places = PlacesOf(grid, digit);
      if ((UnitSet(RowOf(far)) & places) != SetOf({far, rowMate})) continue;
      if ((UnitSet(9 + ColumnOf(far)) & places) != SetOf({far, columnMate})) continue;
      const std::string d = std::to_string(digit);
      const std::string other = std::to_string(OtherOf(r.pair, digit));
      EliminationStep step = RectangleStep(
          grid, r, {{far, OtherOf(r.pair, digit)}},
          IntroNamed(r, "Hidden rectangle") + ": " + CellName(r.cells[corner]) + " can only be " +
              DigitList(r.pair, "or") + ", and in row " + std::to_string(RowOf(far) + 1) + " and in column " +
              std::to_string(ColumnOf(far) + 1) + ", " + TheDigits(DigitBit(digit)) +
              " can only go in the four cells, so " + CellName(far) + " cannot be " + other + ", " + kSwap);
      step.details.push_back("Were " + CellName(far) + " " + other + ", " + d + " would go in " + CellName(rowMate) +
                             " and in " + CellName(columnMate) + ", leaving " + CellName(r.cells[corner]) +
                             " to be " + other + ": the four cells would hold only " + DigitList(r.pair, "and") + ".");
      return step;
    }
  }
  return std::nullopt;
}

bool SideBySide(const std::vector<int>& roof) {
  return roof.size() == 2 && (RowOf(roof[0]) == RowOf(roof[1]) || ColumnOf(roof[0]) == ColumnOf(roof[1]));
}

// The rectangle's cells holding more than the pair make its roof: one cell
// (type 1); two side by side (types 2 to 4); two across a diagonal or three
// (types 5 and 6). Then the hidden rectangle.
std::optional<EliminationStep> RectangleSteps(const CandidateGrid& grid, const Rectangle& r) {
  std::vector<int> roof;
  for (const int cell : r.cells) {
    if (grid.candidates[cell] != r.pair) roof.push_back(cell);
  }
  if (roof.size() == 1) return TypeOne(grid, r, roof);
  if (roof.empty()) return std::nullopt;  // four cells of the pair alone: the grid has no one solution
  if (SideBySide(roof)) {
    for (auto type : {TypeTwo, TypeThree, TypeFour}) {
      if (auto step = type(grid, r, roof)) return step;
    }
  } else {
    if (auto step = TypeFive(grid, r, roof)) return step;
    if (roof.size() == 2) {
      if (auto step = TypeSix(grid, r, roof)) return step;
    }
  }
  return HiddenRectangle(grid, r);
}

// Two rows and two columns that meet in exactly two boxes.
bool SpansTwoBoxes(int r1, int r2, int c1, int c2) { return (r1 / 3 == r2 / 3) != (c1 / 3 == c2 / 3); }

std::optional<EliminationStep> RectangleAt(const CandidateGrid& grid, std::array<int, 4> cells) {
  DigitMask common = kAllDigits;
  for (const int cell : cells) common &= grid.values[cell] == 0 ? grid.candidates[cell] : 0;
  for (DigitMask first = common; first != 0; first &= first - 1) {
    for (DigitMask second = first & (first - 1); second != 0; second &= second - 1) {
      const DigitMask pair = static_cast<DigitMask>((first & -first) | (second & -second));
      if (auto step = RectangleSteps(grid, {cells, pair})) return step;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<EliminationStep> FindUniqueRectangle(const CandidateGrid& grid) {
  for (int r1 = 0; r1 < 9; ++r1) {
    for (int r2 = r1 + 1; r2 < 9; ++r2) {
      for (int c1 = 0; c1 < 9; ++c1) {
        for (int c2 = c1 + 1; c2 < 9; ++c2) {
          if (!SpansTwoBoxes(r1, r2, c1, c2)) continue;
          const std::array cells{IndexOf(r1, c1), IndexOf(r1, c2), IndexOf(r2, c1), IndexOf(r2, c2)};
          if (auto step = RectangleAt(grid, cells)) return step;
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace quilvane
