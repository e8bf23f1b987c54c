/*
 * Builds, at compile time, each cell's list of peers (the other cells sharing its row, column or
 * box), and PeersOf hands them out from that fixed table.
 */
#include "grid_model.h"

namespace quilvane {
namespace {

constexpr bool ArePeers(int a, int b) {
  return a != b && (RowOf(a) == RowOf(b) || ColumnOf(a) == ColumnOf(b) ||
                    (BoxRowStart(a) == BoxRowStart(b) && BoxColumnStart(a) == BoxColumnStart(b)));
}

constexpr std::array<PeerList, kCellCount> BuildPeerTable() {
  std::array<PeerList, kCellCount> table{};
  for (int cell = 0; cell < kCellCount; ++cell) {
    int found = 0;
    for (int other = 0; other < kCellCount; ++other) {
      // Peers are stored in ascending cell order, and a cell is never listed as its own peer.
      if (ArePeers(cell, other)) table[cell][found++] = other;
    }
  }
  return table;
}

constexpr std::array<PeerList, kCellCount> kPeers = BuildPeerTable();

}  // namespace

const PeerList& PeersOf(int index) { return kPeers[index]; }

}  // namespace quilvane
