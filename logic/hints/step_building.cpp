// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Cell sets and candidate look-ups shared by the techniques.

#include "hints/step_building.h"

#include <algorithm>
#include <array>
#include <bit>

namespace quilvane {
namespace {

// Each cell's set holds exactly the cells PeersOf lists for it.
std::array<CellSet, kCellCount> BuildPeerSets() {
  std::array<CellSet, kCellCount> sets{};
  for (int cell = 0; cell < kCellCount; ++cell) {
    for (const int peer : PeersOf(cell)) sets[cell].set(peer);
  }
  return sets;
}

std::array<CellSet, 27> BuildUnitSets() {
  std::array<CellSet, 27> sets{};
  for (int unit = 0; unit < 27; ++unit) {
    // Set n holds the cells of kUnitCells[n], so UnitSet and CommonUnit number units the same way.
    for (const int cell : kUnitCells[unit]) sets[unit].set(cell);
  }
  return sets;
}

}  // namespace

// Built before main, so the hot look-ups below need no guard.
const std::array<CellSet, kCellCount> kPeerSets = BuildPeerSets();
const std::array<CellSet, 27> kUnitSets = BuildUnitSets();

const CellSet& PeerSet(int cell) { return kPeerSets[cell]; }

const CellSet& UnitSet(int unit) { return kUnitSets[unit]; }

// Starts from all cells, keeps only the peers of each cell in turn, then removes the cells
// themselves. An empty input leaves every cell set.
CellSet SeenByAll(const CellSet& cells) {
  CellSet seen;
  seen.set();
  // _Find_first and _Find_next are libstdc++ extensions of std::bitset; they return size() when no
  // set bit is left, which ends the loop.
  for (std::size_t cell = cells._Find_first(); cell < cells.size(); cell = cells._Find_next(cell)) {
    seen &= kPeerSets[cell];
  }
  return seen & ~cells;
}

CellSet PlacesOf(const CandidateGrid& grid, int digit) {
  CellSet places;
  for (int cell = 0; cell < kCellCount; ++cell) {
    // A filled cell is skipped even if its candidates still hold the digit.
    if (grid.values[cell] == 0 && (grid.candidates[cell] & DigitBit(digit))) places.set(cell);
  }
  return places;
}

std::vector<int> CellsIn(const CellSet& cells) {
  std::vector<int> list;
  for (std::size_t cell = cells._Find_first(); cell < cells.size(); cell = cells._Find_next(cell)) {
    list.push_back(static_cast<int>(cell));
  }
  return list;
}

CellSet SetOf(const std::vector<int>& cells) {
  CellSet set;
  for (const int cell : cells) set.set(cell);
  return set;
}

// Only empty cells still holding the digit are listed, in index order from the bitset scan.
std::vector<Elimination> ClearDigit(const CandidateGrid& grid, const CellSet& targets, int digit) {
  std::vector<Elimination> cleared;
  for (std::size_t cell = targets._Find_first(); cell < targets.size(); cell = targets._Find_next(cell)) {
    if (grid.values[cell] == 0 && (grid.candidates[cell] & DigitBit(digit))) {
      cleared.push_back({static_cast<int>(cell), digit});
    }
  }
  return cleared;
}

// Each set bit of an empty cell's candidates puts the cell in places[bit + 1], so index 0 is never
// set.
std::array<CellSet, 10> PlacesByDigit(const CandidateGrid& grid) {
  std::array<CellSet, 10> places{};
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (grid.values[cell] != 0) continue;
    // rest &= rest - 1 clears the lowest set bit on each pass: 0b0110 becomes 0b0100, then 0.
    for (DigitMask rest = grid.candidates[cell]; rest != 0; rest &= rest - 1) {
      places[std::countr_zero(rest) + 1].set(cell);
    }
  }
  return places;
}

void SortEliminations(std::vector<Elimination>& eliminations) {
  std::ranges::sort(eliminations, [](const Elimination& a, const Elimination& b) {
    return a.cell != b.cell ? a.cell < b.cell : a.digit < b.digit;
  });
  // unique drops only adjacent repeats, and the sort has made equal eliminations adjacent.
  eliminations.erase(std::unique(eliminations.begin(), eliminations.end()), eliminations.end());
}

std::vector<int> LosingCells(const std::vector<Elimination>& eliminations) {
  std::vector<int> cells;
  for (const Elimination& gone : eliminations) cells.push_back(gone.cell);
  std::ranges::sort(cells);
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

// The cell's own candidates become zero, which lets FindHiddenSingleIn pass over filled cells.
// Peers lose the digit whether they are filled or not.
void PlaceDigit(CandidateGrid& grid, int cell, int digit) {
  grid.values[cell] = digit;
  grid.candidates[cell] = 0;
  for (const int peer : PeersOf(cell)) grid.candidates[peer] &= static_cast<DigitMask>(~DigitBit(digit));
}

bool HasEmptyCell(const CandidateGrid& grid) {
  for (const int value : grid.values) {
    if (value == 0) return true;
  }
  return false;
}

void AddMarked(std::vector<MarkedCandidate>& marked, const MarkedCandidate& candidate) {
  for (const MarkedCandidate& listed : marked) {
    // A linear scan, so the first role given to a candidate is the one kept.
    if (listed.cell == candidate.cell && listed.digit == candidate.digit) return;
  }
  marked.push_back(candidate);
}

std::vector<Elimination> FalseIfEitherHolds(const CandidateGrid& grid, int digitA, const CellSet& a, int digitB,
                                            const CellSet& b) {
  // With one digit, whichever group holds it, any cell that sees every cell of both groups cannot.
  if (digitA == digitB) return ClearDigit(grid, SeenByAll(a) & SeenByAll(b), digitA);
  // With two different digits, only single cells are handled; larger groups give nothing.
  if (a.count() != 1 || b.count() != 1) return {};
  const int cellA = static_cast<int>(a._Find_first());
  const int cellB = static_cast<int>(b._Find_first());
  std::vector<Elimination> cleared;
  // When both are the same cell, it must be one of the two digits, so every other candidate goes:
  // candidates {2, 5, 8} with digits 2 and 5 lose 8.
  if (cellA == cellB) {
    for (DigitMask rest = grid.candidates[cellA] & ~DigitBit(digitA) & ~DigitBit(digitB); rest != 0; rest &= rest - 1) {
      cleared.push_back({cellA, std::countr_zero(rest) + 1});
    }
  } else if (PeerSet(cellA)[cellB]) {
    if (grid.candidates[cellA] & DigitBit(digitB)) cleared.push_back({cellA, digitB});
    if (grid.candidates[cellB] & DigitBit(digitA)) cleared.push_back({cellB, digitA});
  }
  SortEliminations(cleared);
  return cleared;
}

void RemoveCandidates(CandidateGrid& grid, const std::vector<Elimination>& eliminations) {
  for (const Elimination& gone : eliminations) {
    // Clearing a bit that is already clear changes nothing, so repeats in the list do no harm.
    grid.candidates[gone.cell] &= static_cast<DigitMask>(~DigitBit(gone.digit));
  }
}

std::vector<MarkedCandidate> CandidatesAmong(const CandidateGrid& grid, const std::vector<int>& cells,
                                             DigitMask digits, CandidateRole role) {
  std::vector<MarkedCandidate> marked;
  for (const int cell : cells) {
    // Only digits in both the cell's candidates and the digits mask are listed, lowest first.
    for (DigitMask rest = grid.candidates[cell] & digits; rest != 0; rest &= rest - 1) {
      marked.push_back({cell, std::countr_zero(rest) + 1, role});
    }
  }
  return marked;
}

int CommonUnit(const CellSet& cells) {
  for (int unit = 0; unit < 27; ++unit) {
    // Units are tried in kUnitSets order. An empty set is contained in unit 0, so it gives 0, not
    // -1.
    if ((kUnitSets[unit] & cells) == cells) return unit;
  }
  return -1;
}

}  // namespace quilvane
