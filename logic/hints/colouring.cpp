// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Simple colouring, one digit and one cluster of joined cells at a time.

#include "hints/colouring.h"

#include <array>

#include "hints/hint_wording.h"
#include "hints/step_building.h"

namespace quilvane {
namespace {

// The cells joined to cell by the digit's two-place units, coloured 0 and 1
// by turns, in the order they were reached.
struct Cluster {
  std::vector<int> order;
  std::array<CellSet, 2> colour;
};

// For each cell, the cells it shares a two-place unit with, for one digit.
std::array<CellSet, kCellCount> StrongPartners(const CandidateGrid& grid, int digit) {
  std::array<CellSet, kCellCount> partners{};
  const CellSet places = PlacesOf(grid, digit);
  for (int unit = 0; unit < 27; ++unit) {
    const std::vector<int> two = CellsIn(UnitSet(unit) & places);
    if (two.size() != 2) continue;
    partners[two[0]].set(two[1]);
    partners[two[1]].set(two[0]);
  }
  return partners;
}

Cluster ColourFrom(int start, const std::array<CellSet, kCellCount>& partners) {
  Cluster cluster;
  cluster.order.push_back(start);
  cluster.colour[0].set(start);
  for (std::size_t next = 0; next < cluster.order.size(); ++next) {
    const int cell = cluster.order[next];
    const int own = cluster.colour[0][cell] ? 0 : 1;
    for (const int partner : CellsIn(partners[cell])) {
      if (cluster.colour[0][partner] || cluster.colour[1][partner]) continue;
      cluster.colour[1 - own].set(partner);
      cluster.order.push_back(partner);
    }
  }
  return cluster;
}

CellSet SeenByAny(const CellSet& cells) {
  CellSet seen;
  for (const int cell : CellsIn(cells)) seen |= PeerSet(cell);
  return seen;
}

std::string ClusterWords(const Cluster& cluster, int digit) {
  const std::string d = std::to_string(digit);
  return "Simple colouring on " + d + ": " + CellList(cluster.order) + " are joined by units where " + d +
         " has only two places, so they hold " + d + " by turns, one colour of them or the other";
}

std::optional<EliminationStep> ColourStep(const CandidateGrid& grid, int digit, const Cluster& cluster) {
  const CellSet places = PlacesOf(grid, digit);
  for (int own = 0; own < 2; ++own) {
    if ((SeenByAny(cluster.colour[own]) & cluster.colour[own]).none()) continue;
    std::vector<Elimination> cleared = ClearDigit(grid, cluster.colour[own], digit);
    return EliminationStep{Technique::SimpleColouring, {}, {}, DigitBit(digit), cluster.order, cleared,
                           ClusterWords(cluster, digit) + "; two cells of one colour see each other, so that colour "
                               "cannot hold it: " + CellList(LosingCells(cleared)) + " cannot be " +
                               std::to_string(digit)};
  }
  const CellSet both = SeenByAny(cluster.colour[0]) & SeenByAny(cluster.colour[1]) & places &
                       ~(cluster.colour[0] | cluster.colour[1]);
  if (both.none()) return std::nullopt;
  std::vector<Elimination> cleared = ClearDigit(grid, both, digit);
  const std::vector<int> losing = LosingCells(cleared);
  return EliminationStep{Technique::SimpleColouring, {}, {}, DigitBit(digit), cluster.order, cleared,
                         ClusterWords(cluster, digit) + "; " + CellList(losing) +
                             (losing.size() == 1 ? " sees" : " see") + " both colours, so cannot be " +
                             std::to_string(digit)};
}

}  // namespace

std::optional<EliminationStep> FindSimpleColouring(const CandidateGrid& grid) {
  for (int digit = 1; digit <= 9; ++digit) {
    const std::array<CellSet, kCellCount> partners = StrongPartners(grid, digit);
    CellSet seen;
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (seen[cell] || partners[cell].none()) continue;
      const Cluster cluster = ColourFrom(cell, partners);
      seen |= cluster.colour[0] | cluster.colour[1];
      if (cluster.order.size() < 3) continue;
      if (auto step = ColourStep(grid, digit, cluster)) return step;
    }
  }
  return std::nullopt;
}

}  // namespace quilvane
