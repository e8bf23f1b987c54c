// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Unique rectangles. Each type looks at the rectangle's "floor" (cells
// holding just the two digits) and "roof" (cells with more).

#include "hints/unique_rectangles.h"

#include <algorithm>
#include <bit>

#include "hints/hint_wording.h"
#include "hints/step_building.h"
#include "text/translation.h"

namespace quilvane {
namespace {

struct Rectangle {
  std::array<int, 4> cells;  // index order: top left, top right, bottom left, bottom right
  DigitMask pair;
};

// "Unique rectangle (type 2) on the digits 4 and 8 in rows 1 and 3, columns
// 2 and 7", "Hidden rectangle on ...".
std::string IntroNamed(const Rectangle& r, const std::string& name) {
  return Fill(Tr("Hints", "%1 on %2 in %3, %4"),
              {name, TheDigits(r.pair), LinesNamed(true, {RowOf(r.cells[0]), RowOf(r.cells[3])}),
               LinesNamed(false, {ColumnOf(r.cells[0]), ColumnOf(r.cells[3])})});
}

std::string Intro(const Rectangle& r, int type) {
  return IntroNamed(r, Fill(Tr("Hints", "Unique rectangle (type %1)"), {std::to_string(type)}));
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
  step.details = {Tr("Hints", "A puzzle with one solution never leaves four cells of two rows, two columns and two "
                              "boxes holding just the same two digits: they could swap them.")};
  return step;
}

// The other digit of the pair.
int OtherOf(DigitMask pair, int digit) { return std::countr_zero(static_cast<unsigned>(pair & ~DigitBit(digit))) + 1; }

// Three cells hold just the pair: the fourth cannot be either digit.
std::optional<EliminationStep> TypeOne(const CandidateGrid& grid, const Rectangle& r, const std::vector<int>& roof) {
  if (roof.size() != 1) return std::nullopt;
  std::vector<Elimination> cleared;
  for (DigitMask rest = r.pair; rest != 0; rest &= rest - 1) cleared.push_back({roof[0], std::countr_zero(rest) + 1});
  return RectangleStep(grid, r, cleared,
                       Fill(Tr("Hints", "%1: %2 cannot be %3, else the four cells could swap them"),
                            {Intro(r, 1), CellName(roof[0]), DigitList(r.pair, "or")}));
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
                                       Fill(Tr("Hints", "%1: %2 or %3 must be %4, so %5, seeing both, cannot be %4"),
                                            {Intro(r, 2), CellName(roof[0]), CellName(roof[1]), d,
                                             CellList(LosingCells(cleared))}),
                                       extra);
  step.details.push_back(Fill(Tr("Hints", "If neither were %1, the four cells would hold only %2 and could swap them "
                                          "for a second solution."),
                              {d, DigitList(r.pair, "and")}));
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
                           Fill(Tr("Hints", "%1: in %2, %3 can only go in %4, so neither can be %5, else the four "
                                            "cells could swap them"),
                                {Intro(r, 4), UnitName(kUnits[unit]), TheDigits(DigitBit(kept)),
                                 CellListWithin(kUnits[unit], roof), std::to_string(other)}));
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
        Fill(Tr("Hints", "%1: with %2, its extra digits make a naked subset of %3 in %4, so %5 cannot be %6"),
             {Intro(r, 3), CellList(chosen), DigitList(digits, "and"), UnitName(kUnits[unit]),
              CellList(LosingCells(cleared)), DigitList(digits, "or")}),
        extra, chosen);
    step.details.push_back(Capitalized(Fill(Tr("Hints", "%1 and %2 must hold %3 between them, else the four cells "
                                                        "could swap them."),
                                            {CellName(roof[0]), CellName(roof[1]), DigitList(extra, "or")})));
    step.details.push_back(Fill(Tr("Hints", "So they act as one cell holding %1: with %2, %3 digits keep to %3 places "
                                            "in %4."),
                                {DigitList(extra, "or"), CellList(chosen), std::to_string(std::popcount(digits)),
                                 UnitName(kUnits[unit])}));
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
                                       Fill(Tr("Hints", "%1: one of %2 must be %3, so %4, seeing all of them, cannot "
                                                        "be %3"),
                                            {Intro(r, 5), CellList(roof), d, CellList(LosingCells(cleared))}),
                                       extra);
  step.details.push_back(Fill(Tr("Hints", "If none of them were %1, the four cells would hold only %2 and could swap "
                                          "them for a second solution."),
                              {d, DigitList(r.pair, "and")}));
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
      const std::string lines = rows ? LinesNamed(true, {RowOf(r.cells[0]), RowOf(r.cells[3])})
                                     : LinesNamed(false, {ColumnOf(r.cells[0]), ColumnOf(r.cells[3])});
      EliminationStep step = RectangleStep(
          grid, r, {{roof[0], digit}, {roof[1], digit}},
          Fill(Tr("Hints", "%1: in %2, %3 can only go in the four cells, so neither %4 nor %5 can be %6, else the "
                           "four cells could swap them"),
               {Intro(r, 6), lines, TheDigits(DigitBit(digit)), CellName(roof[0]), CellName(roof[1]), d}));
      step.details.push_back(Fill(Tr("Hints", "So %1 fills two opposite corners of the four cells. Were it in %2 and "
                                              "%3, %4 and %5 could only be %6, and the four cells would hold only %7."),
                                  {d, CellName(roof[0]), CellName(roof[1]), CellName(floor[0]), CellName(floor[1]),
                                   other, DigitList(r.pair, "and")}));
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
          Fill(Tr("Hints", "%1: %2 can only be %3, and in row %4 and in column %5, %6 can only go in the four cells, "
                           "so %7 cannot be %8, else the four cells could swap them"),
               {IntroNamed(r, Tr("Hints", "Hidden rectangle")), CellName(r.cells[corner]), DigitList(r.pair, "or"),
                std::to_string(RowOf(far) + 1), std::to_string(ColumnOf(far) + 1), TheDigits(DigitBit(digit)),
                CellName(far), other}));
      step.details.push_back(Fill(Tr("Hints", "Were %1 %2, %3 would go in %4 and in %5, leaving %6 to be %2: the four "
                                              "cells would hold only %7."),
                                  {CellName(far), other, d, CellName(rowMate), CellName(columnMate),
                                   CellName(r.cells[corner]), DigitList(r.pair, "and")}));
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
