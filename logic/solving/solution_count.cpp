// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The solution counter: a depth-first search that stops at the second solution.

#include "solving/solution_count.h"

#include <bit>
#include <cstdint>
#include <utility>

#include "cells/digit_mask.h"
#include "cells/units.h"

namespace quilvane {
namespace {

using Mask = DigitMask;
constexpr Mask Bit(int digit) { return DigitBit(digit); }

// A depth-first search over row, column and box masks that stops at the
// second solution. Each node fills the cell with the fewest candidates, or a
// cell that is the only place left for a digit in some unit, whichever has
// fewer choices: the hidden singles keep the hard puzzles' trees small.
class Counter {
 public:
  // False when the givens break the rules already.
  bool SetGivens(const DigitGrid& givens);
  void Search();
  int found() const { return found_; }
  const DigitGrid& first() const { return first_; }

 private:
  struct Choice {
    int cell = -1;
    Mask options = 0;
  };

  Mask Free(int cell) const { return kAllDigits & ~(rows_[RowOf(cell)] | columns_[ColumnOf(cell)] | boxes_[BoxOf(cell)]); }
  void Set(int cell, int digit);
  void Clear(int cell, int digit);
  bool FewestCandidates(Choice& best) const;
  bool HiddenSingle(Choice& best) const;

  Mask rows_[9] = {};
  Mask columns_[9] = {};
  Mask boxes_[9] = {};
  DigitGrid cells_{};
  std::uint8_t empty_[kCellCount] = {};
  int emptyCount_ = 0;
  int found_ = 0;
  DigitGrid first_{};
};

void Counter::Set(int cell, int digit) {
  const Mask bit = Bit(digit);
  rows_[RowOf(cell)] |= bit;
  columns_[ColumnOf(cell)] |= bit;
  boxes_[BoxOf(cell)] |= bit;
  cells_[cell] = static_cast<std::uint8_t>(digit);
}

void Counter::Clear(int cell, int digit) {
  const Mask keep = static_cast<Mask>(~Bit(digit));
  rows_[RowOf(cell)] &= keep;
  columns_[ColumnOf(cell)] &= keep;
  boxes_[BoxOf(cell)] &= keep;
  cells_[cell] = 0;
}

bool Counter::SetGivens(const DigitGrid& givens) {
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int digit = givens[cell];
    if (digit == 0) {
      empty_[emptyCount_++] = static_cast<std::uint8_t>(cell);
      continue;
    }
    if (digit > 9 || !(Free(cell) & Bit(digit))) return false;
    Set(cell, digit);
  }
  return true;
}

// Moves the empty cell with the fewest candidates to the end of the empty
// list. False when some empty cell has none: a dead end.
bool Counter::FewestCandidates(Choice& best) const {
  int bestCount = 10;
  int bestPosition = -1;
  for (int position = 0; position < emptyCount_; ++position) {
    const Mask options = Free(empty_[position]);
    const int count = std::popcount(options);
    if (count >= bestCount) continue;
    if (count == 0) return false;
    bestCount = count;
    bestPosition = position;
    best = {empty_[position], options};
    if (count == 1) break;
  }
  return bestPosition >= 0;
}

// Looks for a digit with one place left in a unit. False when a unit has a
// digit with no place at all: a dead end.
bool Counter::HiddenSingle(Choice& best) const {
  for (const auto& unit : kUnitCells) {
    Mask once = 0, twice = 0, placed = 0;
    for (const int cell : unit) {
      if (cells_[cell] != 0) {
        placed |= Bit(cells_[cell]);
        continue;
      }
      const Mask options = Free(cell);
      twice |= once & options;
      once |= options;
    }
    if ((once | placed) != kAllDigits) return false;
    const Mask single = once & ~twice;
    if (single == 0) continue;
    const Mask digit = single & -single;
    for (const int cell : unit) {
      if (cells_[cell] == 0 && (Free(cell) & digit)) {
        best = {cell, digit};
        return true;
      }
    }
  }
  return true;
}

void Counter::Search() {
  if (emptyCount_ == 0) {
    if (found_++ == 0) first_ = cells_;
    return;
  }
  Choice choice;
  if (!FewestCandidates(choice)) return;
  if (std::popcount(choice.options) > 1 && !HiddenSingle(choice)) return;
  int position = 0;
  while (empty_[position] != choice.cell) ++position;
  std::swap(empty_[position], empty_[--emptyCount_]);
  for (Mask options = choice.options; options != 0 && found_ < 2; options &= options - 1) {
    const int digit = std::countr_zero(options) + 1;
    Set(choice.cell, digit);
    Search();
    Clear(choice.cell, digit);
  }
  ++emptyCount_;
}

}  // namespace

SolutionCount CountSolutions(const DigitGrid& givens, DigitGrid* solution) {
  Counter counter;
  if (!counter.SetGivens(givens)) return SolutionCount::None;
  counter.Search();
  if (counter.found() == 0) return SolutionCount::None;
  if (solution != nullptr) *solution = counter.first();
  return counter.found() == 1 ? SolutionCount::One : SolutionCount::Many;
}

}  // namespace quilvane
