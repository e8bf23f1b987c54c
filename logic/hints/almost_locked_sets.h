// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Almost locked sets: n empty cells of one unit holding n + 1 digits between
// them. Take one digit away and the rest are locked in: each is in the set.
// What the ALS techniques share: listing the sets, where a digit lies in
// one, which digits two sets see each other on, and how a text names a set.

#include <array>
#include <string>
#include <vector>

#include "cells/candidates.h"
#include "cells/puzzle_givens.h"
#include "hints/hint_types.h"

namespace quilvane {

struct AlmostLockedSet {
  CellSet cells;
  DigitMask digits;
  int unit;                      // the first of kUnits holding every cell
  std::array<CellSet, 10> places;  // by digit: the cells that may hold it
};

// Every set of one to maxCells cells, each listed once: unit by unit, and
// within a unit by the cells chosen, first cells first.
std::vector<AlmostLockedSet> AlmostLockedSets(const CandidateGrid& grid, int maxCells);
// The sets of one to four cells, as several techniques in turn ask them of
// the same grid: the last list made on this thread is kept and given again
// while the grid is the same.
const std::vector<AlmostLockedSet>& AlmostLockedSetsOf(const CandidateGrid& grid);

// The set's cells that may hold digit.
CellSet PlacesIn(const AlmostLockedSet& set, int digit);

// The digits that could be in a or b but never in both: each of a's places
// for the digit sees each of b's, and the sets share no cell holding it.
DigitMask RestrictedCommons(const AlmostLockedSet& a, const AlmostLockedSet& b);

// "set A (row 9, columns 1 and 2: 2, 8 or 9)".
std::string NamedSetWords(const std::string& name, const AlmostLockedSet& set);

// The set's candidates, every one in the given role, for a board to colour;
// those already marked keep their first role.
void MarkSet(const CandidateGrid& grid, const AlmostLockedSet& set, CandidateRole role,
             std::vector<MarkedCandidate>& marked);

}  // namespace quilvane
