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
// by turns, in the order they were reached, and the links that reached them.
struct Cluster {
  std::vector<int> order;
  std::array<CellSet, 2> colour;
  std::vector<std::pair<int, int>> links;  // (from, to)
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
      cluster.links.emplace_back(cell, partner);
    }
  }
  return cluster;
}

CellSet SeenByAny(const CellSet& cells) {
  CellSet seen;
  for (const int cell : CellsIn(cells)) seen |= PeerSet(cell);
  return seen;
}

const char* ColourName(int colour) { return colour == 0 ? "colour A" : "colour B"; }

// The colours as a board shows them, and the links that join them.
void AddColours(EliminationStep& step, const Cluster& cluster, int digit) {
  for (const int cell : cluster.order) {
    step.candidates.push_back({cell, digit, cluster.colour[0][cell] ? CandidateRole::ColourA : CandidateRole::ColourB});
  }
  for (const auto& [from, to] : cluster.links) step.links.push_back({from, digit, to, digit, true});
  const std::string d = std::to_string(digit);
  step.details = {
      "The cells are joined by units where " + d + " has only two places, so they hold " + d +
          " by turns: every cell of colour A holds it, or every cell of colour B.",
      "Colour A: " + CellList(CellsIn(cluster.colour[0])) + ".",
      "Colour B: " + CellList(CellsIn(cluster.colour[1])) + "."};
}

// Two cells of one colour that see each other, the first such pair.
std::pair<int, int> Clash(const CellSet& colour) {
  for (const int cell : CellsIn(colour)) {
    const CellSet seen = PeerSet(cell) & colour;
    if (seen.any()) return {cell, static_cast<int>(seen._Find_first())};
  }
  return {-1, -1};
}

EliminationStep WrapStep(const CandidateGrid& grid, int digit, const Cluster& cluster, int own) {
  const std::string d = std::to_string(digit);
  const auto [a, b] = Clash(cluster.colour[own]);
  std::vector<Elimination> cleared = ClearDigit(grid, cluster.colour[own], digit);
  EliminationStep step{Technique::SimpleColouring, {}, {}, DigitBit(digit), cluster.order, cleared,
                       "Simple colouring on " + d + ": two cells of " + ColourName(own) + ", " + CellName(a) +
                           " and " + CellName(b) + ", see each other, so no cell of " + ColourName(own) +
                           " can be " + d};
  AddColours(step, cluster, digit);
  step.details.push_back(Capitalized(CellName(a)) + " and " + CellName(b) + " share " +
                         UnitName(kUnits[CommonUnit(SetOf({a, b}))]) + ", so " + ColourName(own) +
                         " cannot hold " + d + ", and colour " + (own == 0 ? "B" : "A") + " holds it.");
  return step;
}

// Each losing cell sees a cell of each colour: "row 5, column 7 sees row 5,
// column 6 (colour A) and row 9, column 7 (colour B)".
std::string SeesBoth(int cell, const Cluster& cluster) {
  const int a = static_cast<int>((PeerSet(cell) & cluster.colour[0])._Find_first());
  const int b = static_cast<int>((PeerSet(cell) & cluster.colour[1])._Find_first());
  return CellName(cell) + " sees " + CellName(a) + " (colour A) and " + CellName(b) + " (colour B)";
}

EliminationStep TrapStep(const CandidateGrid& grid, int digit, const Cluster& cluster, const CellSet& both) {
  const std::string d = std::to_string(digit);
  std::vector<Elimination> cleared = ClearDigit(grid, both, digit);
  const std::vector<int> losing = LosingCells(cleared);
  const std::string start = "Simple colouring on " + d + ": ";
  const std::string seeing = losing.size() == 1
                                 ? SeesBoth(losing[0], cluster) + ", and one colour holds " + d + ", so it"
                                 : CellList(losing) + " each see a cell of colour A and one of colour B, and one "
                                   "colour holds " + d + ", so they";
  EliminationStep step{Technique::SimpleColouring, {}, {}, DigitBit(digit), cluster.order, cleared,
                       start + seeing + " cannot be " + d};
  AddColours(step, cluster, digit);
  for (const int cell : losing) step.details.push_back(Capitalized(SeesBoth(cell, cluster)) + ".");
  return step;
}

std::optional<EliminationStep> ColourStep(const CandidateGrid& grid, int digit, const Cluster& cluster) {
  for (int own = 0; own < 2; ++own) {
    if ((SeenByAny(cluster.colour[own]) & cluster.colour[own]).any()) return WrapStep(grid, digit, cluster, own);
  }
  const CellSet both = SeenByAny(cluster.colour[0]) & SeenByAny(cluster.colour[1]) & PlacesOf(grid, digit) &
                       ~(cluster.colour[0] | cluster.colour[1]);
  if (both.none()) return std::nullopt;
  return TrapStep(grid, digit, cluster, both);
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
