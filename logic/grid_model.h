#pragma once

#include <array>
#include <string_view>

#include "numeric_reading.h"
#include "text_list.h"
#include "window_services.h"

namespace quilvane {

inline constexpr int kCellCount = 81;
inline constexpr int kFullSizePoints = 24;  // a number that counts
inline constexpr int kSmallPoints = 8;      // a temporary number

constexpr int RowOf(int index) { return index / 9; }
constexpr int ColumnOf(int index) { return index % 9; }
constexpr int BoxRowStart(int index) { return RowOf(index) / 3 * 3; }
constexpr int BoxColumnStart(int index) { return ColumnOf(index) / 3 * 3; }
constexpr int IndexOf(int row, int column) { return 9 * row + column; }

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

// A cell holds an entry only at full size; a temporary number never counts.
constexpr bool HoldsEntry(std::string_view text, int fontSize) {
  return !text.empty() && fontSize == kFullSizePoints;
}
inline bool HoldsEntry(const WindowServices& window, int index) {
  return HoldsEntry(window.CellText(index), window.CellFontSize(index));
}

}  // namespace quilvane
