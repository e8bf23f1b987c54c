// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Cell numbering: rows, columns, boxes and the peers of each cell.

#include <array>

namespace quilvane {

inline constexpr int kCellCount = 81;

// Cells are numbered row by row from the top left: index = 9 * row + column.
constexpr int RowOf(int index) { return index / 9; }
constexpr int ColumnOf(int index) { return index % 9; }
constexpr int BoxRowStart(int index) { return RowOf(index) / 3 * 3; }
constexpr int BoxColumnStart(int index) { return ColumnOf(index) / 3 * 3; }
constexpr int IndexOf(int row, int column) { return 9 * row + column; }
// Boxes are numbered 0..8 row by row, like cells.
constexpr int BoxOf(int index) { return RowOf(index) / 3 * 3 + ColumnOf(index) / 3; }

// The 20 distinct cells that share a row, column or box with a cell.
using PeerList = std::array<int, 20>;

namespace detail {
constexpr bool ArePeers(int a, int b) {
  return a != b && (RowOf(a) == RowOf(b) || ColumnOf(a) == ColumnOf(b) ||
                    (BoxRowStart(a) == BoxRowStart(b) && BoxColumnStart(a) == BoxColumnStart(b)));
}
constexpr std::array<PeerList, kCellCount> BuildPeerTable() {
  std::array<PeerList, kCellCount> table{};
  for (int cell = 0; cell < kCellCount; ++cell) {
    int found = 0;
    for (int other = 0; other < kCellCount; ++other) {
      if (ArePeers(cell, other)) table[cell][found++] = other;
    }
  }
  return table;
}
inline constexpr std::array<PeerList, kCellCount> kPeerTable = BuildPeerTable();
}  // namespace detail

// Inline: the solver asks for a cell's peers at every try. index: 0..80.
inline const PeerList& PeersOf(int index) { return detail::kPeerTable[index]; }

}  // namespace quilvane
