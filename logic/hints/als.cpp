// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// ALS-XZ: every almost locked set of up to four cells is listed once, then
// each pair is tried for a restricted common digit X and another shared Z.

#include "hints/als.h"

#include <bit>

#include "hints/almost_locked_sets.h"
#include "hints/hint_wording.h"
#include "hints/step_building.h"
#include "text/translation.h"

namespace quilvane {
namespace {

// Four detail lines: one for each set, then why X is in at most one of them, then why Z is in one
// of them.
std::vector<std::string> AlsDetails(const AlmostLockedSet& a, const AlmostLockedSet& b, int x, int z) {
  const std::string dx = std::to_string(x);
  const std::string dz = std::to_string(z);
  const auto setLine = [](const std::string& line, const AlmostLockedSet& set) {
    // %3 and %4 are the digit and cell counts: a two-cell set reads "3 digits in 2 cells".
    const std::size_t cells = set.cells.count();
    return Fill(line, {CellList(CellsIn(set.cells)), DigitList(set.digits, "or"), std::to_string(cells + 1),
                       std::to_string(cells)});
  };
  return {setLine(Tr("Hints", "Set A: %1 hold only %2, %3 digits in %4 cells: without one of them, the others are "
                              "all placed there."),
                  a),
          setLine(Tr("Hints", "Set B: %1 hold only %2, %3 digits in %4 cells: without one of them, the others are "
                              "all placed there."),
                  b),
          Fill(Tr("Hints", "Every %1 of set A sees every %1 of set B, so at most one set holds %1; the other holds "
                           "all its other digits, %2 among them."),
               {dx, dz}),
          Fill(Tr("Hints", "So set A or set B holds %1, and a cell seeing every %1 of both cannot be %1."), {dz})};
}

// A's candidates in one colour, B's in the other, and the link between their
// first places of x.
void AddSets(EliminationStep& step, const CandidateGrid& grid, const AlmostLockedSet& a, const AlmostLockedSet& b,
             int x) {
  // A's candidates are set first and B's appended after, so the board shows A in ColourA and B in
  // ColourB.
  step.candidates = CandidatesAmong(grid, CellsIn(a.cells), a.digits, CandidateRole::ColourA);
  for (const MarkedCandidate& own : CandidatesAmong(grid, CellsIn(b.cells), b.digits, CandidateRole::ColourB)) {
    step.candidates.push_back(own);
  }
  // x is a digit of both sets, so each has at least one place for it, and _Find_first gives the
  // lowest-indexed one. The link carries the false flag that AddPathLinks gives a link into an
  // "off" node: x in one set rules it out of the other.
  const int fromX = static_cast<int>(PlacesIn(a, x)._Find_first());
  const int toX = static_cast<int>(PlacesIn(b, x)._Find_first());
  step.links = {{fromX, x, toX, x, false}};
}

std::optional<EliminationStep> PairStep(const CandidateGrid& grid, const AlmostLockedSet& a, const AlmostLockedSet& b) {
  const DigitMask common = a.digits & b.digits;
  // Each restricted common x is paired with every other common digit z; the first pair that clears
  // a candidate gives the step.
  for (DigitMask xs = RestrictedCommons(a, b); xs != 0; xs &= xs - 1) {
    const int x = std::countr_zero(xs) + 1;
    for (DigitMask zs = common & ~DigitBit(x); zs != 0; zs &= zs - 1) {
      const int z = std::countr_zero(zs) + 1;
      const CellSet zCells = PlacesIn(a, z) | PlacesIn(b, z);
      // Cells outside both sets that see every place of z in A and in B lose z: z at row 1, column
      // 1 in A and at row 1, column 5 in B clears z from the other cells of row 1.
      std::vector<Elimination> cleared = ClearDigit(grid, SeenByAll(zCells) & ~a.cells & ~b.cells, z);
      if (cleared.empty()) continue;
      std::vector<int> pattern = CellsIn(a.cells);
      for (const int cell : CellsIn(b.cells)) pattern.push_back(cell);
      const std::string dx = std::to_string(x);
      const std::string dz = std::to_string(z);
      // Candidates, links and details are left empty here and filled just below.
      EliminationStep step{Technique::AlsXz, {}, {}, DigitBit(z), pattern, cleared,
                           Fill(Tr("Hints", "ALS-XZ: set A (%1) and set B (%2) cannot both hold %3, so one of "
                                               "them holds %4: %5, seeing every %4 in them, cannot be %4"),
                                {CellList(CellsIn(a.cells)), CellList(CellsIn(b.cells)), dx, dz,
                                 CellList(LosingCells(cleared))})};
      AddSets(step, grid, a, b, x);
      step.details = AlsDetails(a, b, x, z);
      return step;
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<EliminationStep> FindAlsXz(const CandidateGrid& grid) {
  const std::vector<AlmostLockedSet>& sets = AlmostLockedSetsOf(grid);
  for (std::size_t i = 0; i < sets.size(); ++i) {
    for (std::size_t j = i + 1; j < sets.size(); ++j) {
      // Each pair is taken once, i before j; sets sharing a cell, or sharing fewer than two
      // digits, cannot give an x and a different z.
      if ((sets[i].cells & sets[j].cells).any() || std::popcount<unsigned>(sets[i].digits & sets[j].digits) < 2) {
        continue;
      }
      if (auto step = PairStep(grid, sets[i], sets[j])) return step;
    }
  }
  return std::nullopt;
}

}  // namespace quilvane
