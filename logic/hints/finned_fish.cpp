// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Finned and sashimi fish, found by trying every choice of base lines and,
// for each, every choice of cover lines among their places.

#include "hints/finned_fish.h"

#include <bit>

#include "hints/hint_wording.h"
#include "hints/step_building.h"
#include "text/translation.h"

namespace quilvane {
namespace {

Technique FinnedTechnique(int size) {
  return size == 2 ? Technique::FinnedXWing : size == 3 ? Technique::FinnedSwordfish : Technique::FinnedJellyfish;
}

std::string FishName(int size) {
  return TechniqueName(size == 2 ? Technique::XWing : size == 3 ? Technique::Swordfish : Technique::Jellyfish);
}

// One choice of lines for one digit: bit k of a mask stands for line k.
struct FishShape {
  int digit;
  bool rows;  // the base lines are rows, the covers columns
  unsigned bases;
  unsigned covers;
};

int CellAt(bool rows, int line, int position) { return rows ? IndexOf(line, position) : IndexOf(position, line); }

std::vector<int> Lines(unsigned mask) {
  std::vector<int> lines;
  for (int line = 0; line < 9; ++line) {
    if (mask & (1u << line)) lines.push_back(line);
  }
  return lines;
}


// Where the fins lie: bases with fins all in one band, fin positions all in
// one stack, so in one box. Found by masks alone: the search asks this for
// every choice of lines.
struct FinBox {
  unsigned finLines = 0;      // bases holding a fin
  unsigned finPositions = 0;  // positions of the fins along them
  int band = -1;              // of the base lines (0..2)
  int stack = -1;             // of the positions (0..2)
};

std::optional<FinBox> FinBoxOf(const FishShape& shape, const std::array<unsigned, 9>& lines) {
  FinBox box;
  for (unsigned rest = shape.bases; rest != 0; rest &= rest - 1) {
    const int base = std::countr_zero(rest);
    if (const unsigned fins = lines[base] & ~shape.covers) {
      box.finLines |= 1u << base;
      box.finPositions |= fins;
    }
  }
  if (box.finLines == 0) return std::nullopt;
  box.band = std::countr_zero(box.finLines) / 3;
  box.stack = std::countr_zero(box.finPositions) / 3;
  if ((box.finLines & ~(7u << 3 * box.band)) != 0 || (box.finPositions & ~(7u << 3 * box.stack)) != 0) {
    return std::nullopt;
  }
  return box;
}

// The cover lines' cells outside the bases, inside the fins' box, that hold
// the digit: one mask of positions for each line of the band.
bool HasTargets(const FishShape& shape, const std::array<unsigned, 9>& lines, const FinBox& box) {
  for (int line = 3 * box.band; line < 3 * box.band + 3; ++line) {
    if (!(shape.bases & (1u << line)) && (lines[line] & shape.covers & (7u << 3 * box.stack)) != 0) return true;
  }
  return false;
}

CellSet TargetsOf(const FishShape& shape, const FinBox& box) {
  CellSet targets;
  for (int line = 3 * box.band; line < 3 * box.band + 3; ++line) {
    if (shape.bases & (1u << line)) continue;
    for (const int position : Lines(shape.covers & (7u << 3 * box.stack))) targets.set(CellAt(shape.rows, line, position));
  }
  return targets;
}

bool IsSashimi(const FishShape& shape, const std::array<unsigned, 9>& lines) {
  for (const int base : Lines(shape.bases)) {
    if (std::popcount(lines[base] & shape.covers) == 1) return true;
  }
  return false;
}

std::string FinnedReason(const FishShape& shape, int size, bool sashimi, const std::vector<int>& fins,
                         const std::vector<Elimination>& cleared) {
  const std::string d = std::to_string(shape.digit);
  const std::string name = Fill(sashimi ? Tr("Hints", "Sashimi %1") : Tr("Hints", "Finned %1"), {FishName(size)});
  const std::string pattern =
      fins.size() == 1 ? Tr("Hints", "%1 on %2 in %3, %4, with a fin in %5: either the fin holds %2, or it keeps to %4 "
                                     "in %6 and they lose it elsewhere; either way %7, in the fin's box, cannot be %2")
                       : Tr("Hints", "%1 on %2 in %3, %4, with fins in %5: either a fin holds %2, or it keeps to %4 in "
                                     "%6 and they lose it elsewhere; either way %7, in the fins' box, cannot be %2");
  return Fill(pattern, {name, d, LinesNamed(shape.rows, Lines(shape.bases)),
                        LinesNamed(!shape.rows, Lines(shape.covers)), CellSeries(fins), ThoseLines(shape.rows),
                        CellSeries(LosingCells(cleared))});
}

std::optional<EliminationStep> FinnedAt(const CandidateGrid& grid, const FishShape& shape,
                                        const std::array<unsigned, 9>& lines, int size) {
  const std::optional<FinBox> box = FinBoxOf(shape, lines);
  if (!box || !HasTargets(shape, lines, *box)) return std::nullopt;
  std::vector<Elimination> cleared = ClearDigit(grid, TargetsOf(shape, *box), shape.digit);
  CellSet body;
  CellSet fins;
  for (const int base : Lines(shape.bases)) {
    for (const int position : Lines(lines[base])) {
      (shape.covers & (1u << position) ? body : fins).set(CellAt(shape.rows, base, position));
    }
  }
  std::vector<MarkedCandidate> candidates;
  for (const int cell : CellsIn(body | fins)) {
    candidates.push_back({cell, shape.digit, fins[cell] ? CandidateRole::Fin : CandidateRole::Pattern});
  }
  std::string reason = FinnedReason(shape, size, IsSashimi(shape, lines), CellsIn(fins), cleared);
  return EliminationStep{FinnedTechnique(size), {}, {}, DigitBit(shape.digit), CellsIn(body | fins),
                         std::move(cleared), std::move(reason), std::move(candidates), {}};
}

bool EachBaseCovered(unsigned bases, unsigned covers, const std::array<unsigned, 9>& lines) {
  for (unsigned rest = bases; rest != 0; rest &= rest - 1) {
    if ((lines[std::countr_zero(rest)] & covers) == 0) return false;
  }
  return true;
}

// The subsets of `of` in increasing order, from 0 back to 0.
unsigned NextSubset(unsigned subset, unsigned of) { return (subset - of) & of; }

std::array<unsigned, 9> LinePlaces(const CellSet& places, bool rows) {
  std::array<unsigned, 9> lines{};
  for (int line = 0; line < 9; ++line) {
    for (int position = 0; position < 9; ++position) {
      if (places[CellAt(rows, line, position)]) lines[line] |= 1u << position;
    }
  }
  return lines;
}

// Covers: `size` of the bases' places, each base keeping a place in them.
// The fins lie in one stack of positions, so the covers take every place
// outside it, and some within.
std::optional<EliminationStep> FinnedWithBases(const CandidateGrid& grid, int digit, bool rows, unsigned bases,
                                               const std::array<unsigned, 9>& lines, int size) {
  unsigned all = 0;
  for (unsigned rest = bases; rest != 0; rest &= rest - 1) all |= lines[std::countr_zero(rest)];
  for (int stack = 0; stack < 3; ++stack) {
    const unsigned required = all & ~(7u << 3 * stack);
    if (std::popcount(required) > size) continue;
    const unsigned optional = all & (7u << 3 * stack);
    for (unsigned extra = 0;; extra = NextSubset(extra, optional)) {
      const unsigned covers = required | extra;
      if (std::popcount(covers) == size && covers != all && EachBaseCovered(bases, covers, lines)) {
        if (auto step = FinnedAt(grid, {digit, rows, bases, covers}, lines, size)) return step;
      }
      if (extra == optional) break;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<EliminationStep> FindFinnedFish(const CandidateGrid& grid, int size) {
  const std::array<CellSet, 10> places = PlacesByDigit(grid);
  for (const bool rows : {true, false}) {
    for (int digit = 1; digit <= 9; ++digit) {
      const std::array<unsigned, 9> lines = LinePlaces(places[digit], rows);
      unsigned eligible = 0;  // lines with two places or more (one is a single)
      for (int line = 0; line < 9; ++line) {
        if (std::popcount(lines[line]) >= 2) eligible |= 1u << line;
      }
      for (unsigned bases = NextSubset(0, eligible); bases != 0; bases = NextSubset(bases, eligible)) {
        if (std::popcount(bases) != size) continue;
        if (auto step = FinnedWithBases(grid, digit, rows, bases, lines, size)) return step;
      }
    }
  }
  return std::nullopt;
}

}  // namespace quilvane
