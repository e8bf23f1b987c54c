// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Test-side checks on technique test grids, written apart from the finder
// (by box-line intersections rather than unit scans) so a grid's "needs this
// technique" does not rest on the code under test.

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "cells/cell_index.h"
#include "cells/digit_grid.h"

namespace quilvane::testing_grids {

// From the simplest; a test grid for one level must show none before it.
// Beyond: any technique past the hidden pair, which must see none of these.
enum class Level { NakedSingle, BoxHiddenSingle, RowHiddenSingle, ColumnHiddenSingle, Pointing, BoxLine, NakedPair, HiddenPair,
                   Beyond };

using Options = std::bitset<10>;  // bit d: digit d still possible

inline bool SameBox(int a, int b) { return RowOf(a) / 3 == RowOf(b) / 3 && ColumnOf(a) / 3 == ColumnOf(b) / 3; }
inline bool Sees(int a, int b) { return a != b && (RowOf(a) == RowOf(b) || ColumnOf(a) == ColumnOf(b) || SameBox(a, b)); }

inline std::array<Options, kCellCount> OptionsOf(const DigitGrid& grid) {
  std::array<Options, kCellCount> options{};
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (grid[cell] != 0) continue;
    options[cell].set().reset(0);
    for (int other = 0; other < kCellCount; ++other) {
      if (Sees(cell, other)) options[cell].reset(grid[other]);
    }
  }
  return options;
}

// kind 0 rows, 1 columns, 2 boxes.
inline std::vector<int> UnitCells(int kind, int number) {
  std::vector<int> cells;
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int of = kind == 0 ? RowOf(cell) : kind == 1 ? ColumnOf(cell) : RowOf(cell) / 3 * 3 + ColumnOf(cell) / 3;
    if (of == number) cells.push_back(cell);
  }
  return cells;
}

inline int Places(const std::array<Options, kCellCount>& options, const std::vector<int>& cells, int digit) {
  int count = 0;
  for (const int cell : cells) count += options[cell][digit];
  return count;
}

inline void AddHiddenSingles(const DigitGrid& grid, const std::array<Options, kCellCount>& options, int kind,
                             std::vector<std::string>& findings) {
  for (int number = 0; number < 9; ++number) {
    const std::vector<int> cells = UnitCells(kind, number);
    for (int digit = 1; digit <= 9; ++digit) {
      bool placed = false;
      for (const int cell : cells) placed = placed || grid[cell] == digit;
      if (!placed && Places(options, cells, digit) == 1) {
        findings.push_back("hidden single " + std::to_string(digit) + " in unit " + std::to_string(kind) + "/" +
                           std::to_string(number));
      }
    }
  }
}

// Where box b meets a line, digit d: pointing when the box has d only there
// and the line has it elsewhere; box-line when the reverse.
inline void AddLockedCandidates(const std::array<Options, kCellCount>& options, bool pointing, bool boxLine,
                                std::vector<std::string>& findings) {
  for (int box = 0; box < 9; ++box) {
    for (int kind = 0; kind < 2; ++kind) {
      for (int k = 0; k < 3; ++k) {
        const int line = kind == 0 ? box / 3 * 3 + k : box % 3 * 3 + k;
        for (int digit = 1; digit <= 9; ++digit) {
          int inside = 0, boxRest = 0, lineRest = 0;
          for (const int cell : UnitCells(2, box)) {
            const bool onLine = (kind == 0 ? RowOf(cell) : ColumnOf(cell)) == line;
            (onLine ? inside : boxRest) += options[cell][digit];
          }
          for (const int cell : UnitCells(kind, line)) {
            if (!SameBox(cell, UnitCells(2, box).front())) lineRest += options[cell][digit];
          }
          const std::string where = std::to_string(digit) + " at box " + std::to_string(box) + " line " +
                                    std::to_string(kind) + "/" + std::to_string(line);
          if (pointing && inside > 0 && boxRest == 0 && lineRest > 0) findings.push_back("pointing " + where);
          if (boxLine && inside > 0 && lineRest == 0 && boxRest > 0) findings.push_back("box-line " + where);
        }
      }
    }
  }
}

inline void AddNakedPairs(const std::array<Options, kCellCount>& options, std::vector<std::string>& findings) {
  for (int kind = 0; kind < 3; ++kind) {
    for (int number = 0; number < 9; ++number) {
      const std::vector<int> cells = UnitCells(kind, number);
      for (const int a : cells) {
        for (const int b : cells) {
          if (a >= b || options[a].count() != 2 || options[a] != options[b]) continue;
          for (const int other : cells) {
            if (other != a && other != b && (options[other] & options[a]).any()) {
              findings.push_back("naked pair at " + std::to_string(a) + ", " + std::to_string(b));
            }
          }
        }
      }
    }
  }
}

// Two digits of a unit, not yet placed, whose two places are the same
// cells, when those cells have other options to lose.
inline void AddHiddenPairs(const DigitGrid& grid, const std::array<Options, kCellCount>& options,
                           std::vector<std::string>& findings) {
  for (int kind = 0; kind < 3; ++kind) {
    for (int number = 0; number < 9; ++number) {
      const std::vector<int> cells = UnitCells(kind, number);
      std::array<std::vector<int>, 10> places;
      for (const int cell : cells) {
        for (int digit = 1; digit <= 9; ++digit) {
          if (grid[cell] == 0 && options[cell][digit]) places[digit].push_back(cell);
        }
      }
      for (int a = 1; a <= 9; ++a) {
        for (int b = a + 1; b <= 9; ++b) {
          if (places[a].size() != 2 || places[a] != places[b]) continue;
          if (options[places[a][0]].count() > 2 || options[places[a][1]].count() > 2) {
            findings.push_back("hidden pair " + std::to_string(a) + std::to_string(b) + " in unit " +
                               std::to_string(kind) + "/" + std::to_string(number));
          }
        }
      }
    }
  }
}

// Candidates already ruled out by earlier steps: (cell, digit).
using Removed = std::vector<std::pair<int, int>>;

// The simpler findings, by name, that a grid meant for level shows, with
// the removed candidates taken away first.
inline std::vector<std::string> SimplerFindings(const DigitGrid& grid, Level level, const Removed& removed = {}) {
  std::array<Options, kCellCount> options = OptionsOf(grid);
  for (const auto& [cell, digit] : removed) options[cell].reset(digit);
  std::vector<std::string> findings;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (level > Level::NakedSingle && grid[cell] == 0 && options[cell].count() == 1) {
      findings.push_back("naked single at " + std::to_string(cell));
    }
  }
  if (level > Level::BoxHiddenSingle) AddHiddenSingles(grid, options, 2, findings);
  if (level > Level::RowHiddenSingle) AddHiddenSingles(grid, options, 0, findings);
  if (level > Level::ColumnHiddenSingle) AddHiddenSingles(grid, options, 1, findings);
  AddLockedCandidates(options, level > Level::Pointing, level > Level::BoxLine, findings);
  if (level > Level::NakedPair) AddNakedPairs(options, findings);
  if (level > Level::HiddenPair) AddHiddenPairs(grid, options, findings);
  return findings;
}

}  // namespace quilvane::testing_grids
