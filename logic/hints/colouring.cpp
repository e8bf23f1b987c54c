// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Simple colouring, one digit and one cluster of joined cells at a time.

#include "hints/colouring.h"

#include <array>

#include "hints/hint_wording.h"
#include "hints/step_building.h"
#include "text/translation.h"

namespace quilvane {
namespace {

// The cells joined to cell by the digit's two-place units, coloured 0 and 1
// by turns, in the order they were reached, and the links that reached them.
struct Cluster {
  std::vector<int> order;
  // Each reached cell is in exactly one of the two sets, and the start is always in colour[0], so
  // a cell's colour can be read from colour[0] alone.
  std::array<CellSet, 2> colour;
  // Each cell after the start gets exactly one link, from the cell that reached it, so links holds
  // one entry fewer than order.
  std::vector<std::pair<int, int>> links;  // (from, to)
};

// For each cell, the cells it shares a two-place unit with, for one digit.
std::array<CellSet, kCellCount> StrongPartners(const CandidateGrid& grid, int digit) {
  std::array<CellSet, kCellCount> partners{};
  const CellSet places = PlacesOf(grid, digit);
  // Only units where the digit has exactly two places make partners, so a cell can gain one
  // partner each from its row, column and box; a unit with one place or with three or more gives
  // none.
  for (int unit = 0; unit < 27; ++unit) {
    const std::vector<int> two = CellsIn(UnitSet(unit) & places);
    if (two.size() != 2) continue;
    partners[two[0]].set(two[1]);
    partners[two[1]].set(two[0]);
  }
  return partners;
}

// Breadth first from start: start is colour 0, its partners colour 1, their new partners colour 0
// again. Cells already coloured are never recoloured, so a same-colour pair inside the cluster is
// not caught here; ColourStep finds it later by sight.
Cluster ColourFrom(int start, const std::array<CellSet, kCellCount>& partners) {
  Cluster cluster;
  cluster.order.push_back(start);
  cluster.colour[0].set(start);
  for (std::size_t next = 0; next < cluster.order.size(); ++next) {
    const int cell = cluster.order[next];
    const int own = cluster.colour[0][cell] ? 0 : 1;
    for (const int partner : CellsIn(partners[cell])) {
      // Skipping reached cells keeps each cell in order once and makes the links a tree rooted at
      // start.
      if (cluster.colour[0][partner] || cluster.colour[1][partner]) continue;
      cluster.colour[1 - own].set(partner);
      cluster.order.push_back(partner);
      cluster.links.emplace_back(cell, partner);
    }
  }
  return cluster;
}

// The union of the peers of every cell in cells.
CellSet SeenByAny(const CellSet& cells) {
  CellSet seen;
  for (const int cell : CellsIn(cells)) seen |= PeerSet(cell);
  return seen;
}

// The colours' letters, the same in every language.
const char* ColourLetter(int colour) { return colour == 0 ? "A" : "B"; }

// The colours as a board shows them, and the links that join them.
void AddColours(EliminationStep& step, const Cluster& cluster, int digit) {
  // Board marks follow the colouring order, with the role taken from whichever colour set holds
  // the cell.
  for (const int cell : cluster.order) {
    step.candidates.push_back({cell, digit, cluster.colour[0][cell] ? CandidateRole::ColourA : CandidateRole::ColourB});
  }
  // Every link is marked strong, because each joins the only two places of the digit in a unit.
  for (const auto& [from, to] : cluster.links) step.links.push_back({from, digit, to, digit, true});
  const std::string d = std::to_string(digit);
  step.details = {Fill(Tr("Hints", "The cells are joined by units where %1 has only two places, so they hold %1 by "
                                   "turns: every cell of colour A holds it, or every cell of colour B."),
                       {d}),
                  Fill(Tr("Hints", "Colour A: %1."), {CellList(CellsIn(cluster.colour[0]))}),
                  Fill(Tr("Hints", "Colour B: %1."), {CellList(CellsIn(cluster.colour[1]))})};
}

// Two cells of one colour that see each other, the first such pair.
std::pair<int, int> Clash(const CellSet& colour) {
  // Scans the colour in index order and returns the first cell that has a same-colour peer,
  // together with that peer's lowest index; it gives {-1, -1} only when no such pair exists, and
  // WrapStep runs only after ColourStep has found one.
  for (const int cell : CellsIn(colour)) {
    const CellSet seen = PeerSet(cell) & colour;
    if (seen.any()) return {cell, static_cast<int>(seen._Find_first())};
  }
  return {-1, -1};
}

EliminationStep WrapStep(const CandidateGrid& grid, int digit, const Cluster& cluster, int own) {
  const std::string d = std::to_string(digit);
  const auto [a, b] = Clash(cluster.colour[own]);
  // The whole colour `own` loses the digit, because its cells cannot all hold it and the cluster
  // holds the digit in one colour or the other.
  std::vector<Elimination> cleared = ClearDigit(grid, cluster.colour[own], digit);
  EliminationStep step{Technique::SimpleColouring, {}, {}, DigitBit(digit), cluster.order, cleared,
                       Fill(Tr("Hints", "Simple colouring on %1: two cells of colour %2, %3 and %4, see each "
                                        "other, so no cell of colour %2 can be %1"),
                            {d, ColourLetter(own), CellName(a), CellName(b)})};
  AddColours(step, cluster, digit);
  step.details.push_back(Capitalized(Fill(Tr("Hints", "%1 and %2 share %3, so colour %4 cannot hold %5, and colour %6 "
                                                      "holds it."),
                                          {CellName(a), CellName(b), UnitName(kUnits[CommonUnit(SetOf({a, b}))]),
                                           ColourLetter(own), d, ColourLetter(1 - own)})));
  return step;
}

// Each losing cell sees a cell of each colour: "row 5, column 7 sees row 5,
// column 6 (colour A) and row 9, column 7 (colour B)".
std::string SeesBoth(int cell, const Cluster& cluster) {
  // A trap cell lies in SeenByAny of both colours, so each lookup finds a cell; each is the
  // lowest-index peer of its colour.
  const int a = static_cast<int>((PeerSet(cell) & cluster.colour[0])._Find_first());
  const int b = static_cast<int>((PeerSet(cell) & cluster.colour[1])._Find_first());
  return Fill(Tr("Hints", "%1 sees %2 (colour A) and %3 (colour B)"), {CellName(cell), CellName(a), CellName(b)});
}

EliminationStep TrapStep(const CandidateGrid& grid, int digit, const Cluster& cluster, const CellSet& both) {
  const std::string d = std::to_string(digit);
  std::vector<Elimination> cleared = ClearDigit(grid, both, digit);
  const std::vector<int> losing = LosingCells(cleared);
  // The wording depends on the number of losing cells: one cell is described with the cells it
  // sees, several are listed.
  const std::string reason =
      losing.size() == 1
          ? Fill(Tr("Hints", "Simple colouring on %1: %2, and one colour holds %1, so it cannot be %1"),
                 {d, SeesBoth(losing[0], cluster)})
          : Fill(Tr("Hints", "Simple colouring on %1: %2 each see a cell of colour A and one of colour B, and one "
                             "colour holds %1, so they cannot be %1"),
                 {d, CellList(losing)});
  EliminationStep step{Technique::SimpleColouring, {}, {}, DigitBit(digit), cluster.order, cleared, reason};
  AddColours(step, cluster, digit);
  for (const int cell : losing) {
    step.details.push_back(Capitalized(Fill(Tr("Hints", "%1."), {SeesBoth(cell, cluster)})));
  }
  return step;
}

std::optional<EliminationStep> ColourStep(const CandidateGrid& grid, int digit, const Cluster& cluster) {
  // Colour 0 is tested first, so when both colours see themselves, colour 0 is reported. A wrap is
  // preferred to a trap.
  for (int own = 0; own < 2; ++own) {
    if ((SeenByAny(cluster.colour[own]) & cluster.colour[own]).any()) return WrapStep(grid, digit, cluster, own);
  }
  // The places of the digit outside the cluster that see at least one cell of each colour.
  // Example: a cell sharing a row with an A cell and a column with a B cell loses the digit.
  const CellSet both = SeenByAny(cluster.colour[0]) & SeenByAny(cluster.colour[1]) & PlacesOf(grid, digit) &
                       ~(cluster.colour[0] | cluster.colour[1]);
  if (both.none()) return std::nullopt;
  return TrapStep(grid, digit, cluster, both);
}

}  // namespace

// Digits run in order, then cells in index order; the first step found is returned.
std::optional<EliminationStep> FindSimpleColouring(const CandidateGrid& grid) {
  for (int digit = 1; digit <= 9; ++digit) {
    const std::array<CellSet, kCellCount> partners = StrongPartners(grid, digit);
    CellSet seen;
    for (int cell = 0; cell < kCellCount; ++cell) {
      // seen holds every cell of a cluster already built, so no cluster is coloured twice from
      // another of its cells; a cell with no partner starts no cluster.
      if (seen[cell] || partners[cell].none()) continue;
      const Cluster cluster = ColourFrom(cell, partners);
      seen |= cluster.colour[0] | cluster.colour[1];
      // A cluster of fewer than three cells is still marked seen, but it is not tested.
      if (cluster.order.size() < 3) continue;
      if (auto step = ColourStep(grid, digit, cluster)) return step;
    }
  }
  return std::nullopt;
}

}  // namespace quilvane
