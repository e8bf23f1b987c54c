// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// ALS-XY-Wing: for each set B, every two sets that share a restricted
// common with it, and a digit those two share.

#include <bit>

#include "hints/almost_locked_sets.h"
#include "hints/als_chains.h"
#include "hints/hint_wording.h"
#include "hints/step_building.h"
#include "text/translation.h"

namespace quilvane {
namespace {

// A set that shares restricted commons with another, and which digits.
struct Partner {
  // Index of the partner in the set list.
  int set;
  // Its restricted commons with the set whose list holds this entry.
  DigitMask restricted;
};

// Each pair of sets is tested once and recorded in both lists, so partners[b] holds every set
// restricted against b. Sets sharing a cell or having no common digit are skipped before the
// restricted test.
std::vector<std::vector<Partner>> PartnersOf(const std::vector<AlmostLockedSet>& sets) {
  std::vector<std::vector<Partner>> partners(sets.size());
  for (std::size_t i = 0; i < sets.size(); ++i) {
    for (std::size_t j = i + 1; j < sets.size(); ++j) {
      if ((sets[i].cells & sets[j].cells).any() || (sets[i].digits & sets[j].digits) == 0) continue;
      if (const DigitMask restricted = RestrictedCommons(sets[i], sets[j])) {
        partners[i].push_back({static_cast<int>(j), restricted});
        partners[j].push_back({static_cast<int>(i), restricted});
      }
    }
  }
  return partners;
}

// Refers into the set list passed to WingAt, so it lives only for that call.
struct Wing {
  const AlmostLockedSet& a;
  const AlmostLockedSet& b;
  const AlmostLockedSet& c;
  int x;  // A's restricted common with B
  int y;  // C's with B
  int z;  // shared by A and C
};

std::string WingReason(const Wing& wing, const std::vector<Elimination>& cleared) {
  const std::string x = std::to_string(wing.x);
  const std::string y = std::to_string(wing.y);
  const std::string z = std::to_string(wing.z);
  return Fill(Tr("Hints", "ALS-XY-Wing: %1, %2 and %3 each hold one digit more than they have cells; A and B cannot "
                          "both hold %4, nor can B and C both hold %5; were %6 in neither A nor C, A would hold %4, B "
                          "would then hold %5, and C would be left too few digits; so A or C holds %6, and %7, seeing "
                          "every %6 in them, cannot be %6"),
              {NamedSetWords("A", wing.a), NamedSetWords("B", wing.b), NamedSetWords("C", wing.c), x, y, z,
               CellSeries(LosingCells(cleared))});
}

EliminationStep WingStep(const CandidateGrid& grid, const Wing& wing, std::vector<Elimination> cleared) {
  std::vector<int> pattern = CellsIn(wing.a.cells);
  for (const AlmostLockedSet* set : {&wing.b, &wing.c}) {
    for (const int cell : CellsIn(set->cells)) pattern.push_back(cell);
  }
  std::vector<MarkedCandidate> candidates;
  // B shares no cell with A or C, as PartnersOf skips overlapping sets, and WingAt rejects A and C
  // sharing one, so each set's candidates are marked in its own colour.
  MarkSet(grid, wing.a, CandidateRole::ColourA, candidates);
  MarkSet(grid, wing.b, CandidateRole::ColourB, candidates);
  MarkSet(grid, wing.c, CandidateRole::ColourA, candidates);
  std::string reason = WingReason(wing, cleared);
  return {Technique::AlsXyWing, {}, {}, DigitBit(wing.z), pattern, std::move(cleared), std::move(reason),
          std::move(candidates), {}};
}

std::optional<EliminationStep> WingAt(const CandidateGrid& grid, const std::vector<AlmostLockedSet>& sets, int b,
                                      const Partner& first, const Partner& second) {
  const AlmostLockedSet& a = sets[first.set];
  const AlmostLockedSet& c = sets[second.set];
  // A and C are each apart from B's cells, but nothing has yet tested them against each other.
  if ((a.cells & c.cells).any()) return std::nullopt;
  for (DigitMask xs = first.restricted; xs != 0; xs &= xs - 1) {
    // xs & -xs keeps only the lowest set bit, the X now tried: for xs = 0b0110 it is 0b0010. Y is
    // taken from C's restricted commons other than that X.
    for (DigitMask ys = second.restricted & ~(xs & -xs); ys != 0; ys &= ys - 1) {
      // Z must be in both A and C and be neither X nor Y.
      const DigitMask zs = a.digits & c.digits & ~(xs & -xs) & ~(ys & -ys);
      for (DigitMask rest = zs; rest != 0; rest &= rest - 1) {
        const int z = std::countr_zero(rest) + 1;
        const CellSet zCells = a.places[z] | c.places[z];
        // Every cell seeing all of Z's places in A and in C loses Z; the first Z clearing anything
        // gives the step.
        std::vector<Elimination> cleared = ClearDigit(grid, SeenByAll(zCells), z);
        if (cleared.empty()) continue;
        const Wing wing{a, sets[b], c, std::countr_zero(xs) + 1, std::countr_zero(ys) + 1, z};
        return WingStep(grid, wing, std::move(cleared));
      }
    }
  }
  return std::nullopt;
}

}  // namespace

// Partners are taken as ordered pairs, so two sets meet in both roles: X is read from A's partner
// entry and Y from C's, and swapping them tries other X and Y.
std::optional<EliminationStep> FindAlsXyWing(const CandidateGrid& grid) {
  const std::vector<AlmostLockedSet>& sets = AlmostLockedSetsOf(grid);
  // Built anew on each call; only the set list is kept between calls.
  const std::vector<std::vector<Partner>> partners = PartnersOf(sets);
  for (std::size_t b = 0; b < sets.size(); ++b) {
    for (std::size_t i = 0; i < partners[b].size(); ++i) {
      for (std::size_t j = 0; j < partners[b].size(); ++j) {
        if (i == j) continue;
        if (auto step = WingAt(grid, sets, static_cast<int>(b), partners[b][i], partners[b][j])) return step;
      }
    }
  }
  return std::nullopt;
}

}  // namespace quilvane
