// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The grid model: the 81 cells, the working and test lists, and the marks of what changed.

#include <algorithm>
#include <array>
#include <bitset>
#include <string>
#include <string_view>

#include "cells/cell_index.h"
#include "grid/text_list.h"

namespace quilvane {

inline constexpr int kFullSizePoints = 24;  // a number that counts
inline constexpr int kSmallPoints = 8;      // a temporary number

// What one cell shows. Font size is how a temporary number is told apart.
struct Cell {
  std::string text;
  bool enabled = true;  // false once validation has made it a given
  int points = kFullSizePoints;
  bool bold = true;
  bool centred = true;
  bool operator==(const Cell&) const = default;
};

// A cell holds an entry only at full size; a temporary number never counts.
constexpr bool HoldsEntry(std::string_view text, int points) {
  return !text.empty() && points == kFullSizePoints;
}
inline bool HoldsEntry(const Cell& cell) { return HoldsEntry(cell.text, cell.points); }

// The two looks a cell's text has: a full-size number (bold, centred) or a
// small temporary one (plain, at the left).
inline void SetSmall(Cell& cell, bool small) {
  cell.points = small ? kSmallPoints : kFullSizePoints;
  cell.bold = !small;
  cell.centred = !small;
}

// The whole state of the puzzle: the 81 cells, the working and test lists
// and the temporary-number toggle. The commands change it; the window only
// draws it, and learns which cells to draw again from TakeChanges().
class Grid {
 public:
  Grid() { changed_.fill(true); }

  const Cell& operator[](int index) const { return cells_[index]; }
  // Every write to a cell goes through here, so the window redraws it.
  Cell& Edit(int index) {
    changed_[index] = true;
    return cells_[index];
  }
  // Text the user typed: the cell box shows it already.
  void TakeTypedText(int index, std::string_view text) { cells_[index].text.assign(text); }
  bool HasChanges() const {
    return std::any_of(changed_.begin(), changed_.end(), [](bool changed) { return changed; });
  }
  // The cells written since the last call.
  std::bitset<kCellCount> TakeChanges() {
    std::bitset<kCellCount> changed;
    for (int index = 0; index < kCellCount; ++index) changed[index] = changed_[index];
    changed_.fill(false);
    return changed;
  }

  TextList lstBin;        // the working list: validation, the search, RESET
  TextList lbTest;        // the test list: TEST YOUR SOLUTION
  bool OptSmall = false;  // the look the last double click applied: small when true
  // The free cells the search under way has written, and each as it was
  // before the first try, so that a command that interrupts the search can
  // give back exactly what it found there, marks included.
  std::array<bool, kCellCount> searchTries{};
  std::array<Cell, kCellCount> beforeTries{};

 private:
  std::array<Cell, kCellCount> cells_{};
  std::array<bool, kCellCount> changed_;  // plain bytes: a search marks one every step
};

}  // namespace quilvane
