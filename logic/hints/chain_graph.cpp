// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Builds the chain graph, walks it breadth first, and words its paths.

#include "hints/chain_graph.h"

#include <algorithm>
#include <bit>
#include <optional>

#include "hints/hint_wording.h"
#include "hints/step_building.h"
#include "text/translation.h"

namespace quilvane {
namespace {

// byCells[digit] maps a cell set to its node index, so a digit and cells asked again, such as a
// set's places that are one candidate or a box-line group, return the node already made. A new
// node takes nodes.size() as its index before it is pushed.
int AddNode(ChainGraph& graph, int digit, const CellSet& cells) {
  const auto [at, added] = graph.byCells[digit].try_emplace(cells, static_cast<int>(graph.nodes.size()));
  if (added) graph.nodes.push_back({digit, cells, SeenByAll(cells), CellsIn(cells)});
  return at->second;
}

// Single candidates, the groups where a box meets a row or column, and each
// set's places for each of its digits.
void AddNodes(ChainGraph& graph) {
  for (auto& byDigit : graph.candidateNodes) byDigit.fill(-1);
  for (int digit = 1; digit <= 9; ++digit) {
    for (const int cell : CellsIn(graph.places[digit])) graph.candidateNodes[cell][digit] = AddNode(graph, digit, SetOf({cell}));
    // Units 18 to 26 are crossed with units 0 to 17; a lone cell is already a single-candidate
    // node, so only groups of two or more are added.
    for (int box = 18; box < 27; ++box) {
      for (int line = 0; line < 18; ++line) {
        const CellSet group = UnitSet(box) & UnitSet(line) & graph.places[digit];
        if (group.count() >= 2) AddNode(graph, digit, group);
      }
    }
  }
  for (const AlmostLockedSet& set : graph.sets) {
    for (DigitMask rest = set.digits; rest != 0; rest &= rest - 1) {
      const int digit = std::countr_zero(rest) + 1;
      AddNode(graph, digit, set.places[digit]);
    }
  }
}

// Two nodes that hold every place of their digit in a unit between them,
// and the two candidates of a cell that has only those.
void AddPlainStrongLinks(const CandidateGrid& grid, ChainGraph& graph) {
  // For each unit holding all of a node's cells, the rest of its digit's places there form the
  // other end, but only when those cells are already a node: with 4 at three cells of a unit, a
  // single 4 links to the other two only if they form a group. A node covering every place in the
  // unit has no partner there.
  for (int a = 0; a < static_cast<int>(graph.nodes.size()); ++a) {
    const ChainNode& node = graph.nodes[a];
    for (int unit = 0; unit < 27; ++unit) {
      const CellSet inUnit = UnitSet(unit) & graph.places[node.digit];
      if ((node.cells & ~inUnit).any() || node.cells == inUnit) continue;
      const int b = graph.NodeOf(node.digit, inUnit & ~node.cells);
      if (b >= 0) graph.strong[a].push_back({b, -1});
    }
    // A cell of exactly two candidates: one off makes the other on.
    if (node.list.size() != 1 || std::popcount(grid.candidates[node.list[0]]) != 2) continue;
    const int other = std::countr_zero(static_cast<unsigned>(grid.candidates[node.list[0]] & ~DigitBit(node.digit)));
    graph.strong[a].push_back({graph.CandidateNode(node.list[0], other + 1), -1});
  }
}

// A set whose digit X is off holds each of its other digits.
void AddSetLinks(ChainGraph& graph) {
  for (int s = 0; s < static_cast<int>(graph.sets.size()); ++s) {
    const AlmostLockedSet& set = graph.sets[s];
    for (DigitMask xs = set.digits; xs != 0; xs &= xs - 1) {
      const int x = std::countr_zero(xs) + 1;
      // AddNodes made a node for each of the set's places, so NodeOf finds them; each link records
      // the set's index s for the wording.
      const int from = graph.NodeOf(x, set.places[x]);
      for (DigitMask zs = set.digits & ~DigitBit(x); zs != 0; zs &= zs - 1) {
        const int z = std::countr_zero(zs) + 1;
        graph.strong[from].push_back({graph.NodeOf(z, set.places[z]), s});
      }
    }
  }
}

void AddWeakLinks(ChainGraph& graph) {
  std::array<std::vector<int>, 10> byDigit;
  for (int n = 0; n < static_cast<int>(graph.nodes.size()); ++n) byDigit[graph.nodes[n].digit].push_back(n);
  for (int a = 0; a < static_cast<int>(graph.nodes.size()); ++a) {
    const ChainNode& node = graph.nodes[a];
    // Same digit: every cell of b is seen from a, so a on makes b off; a single candidate also
    // links to every other candidate of its own cell.
    for (const int b : byDigit[node.digit]) {
      if (b != a && (graph.nodes[b].cells & ~node.seen).none()) graph.weak[a].push_back(b);
    }
    if (node.list.size() != 1) continue;
    for (int digit = 1; digit <= 9; ++digit) {
      if (digit == node.digit) continue;
      if (const int b = graph.CandidateNode(node.list[0], digit); b >= 0) graph.weak[a].push_back(b);
    }
  }
}

}  // namespace

int ChainGraph::NodeOf(int digit, const CellSet& cells) const {
  const auto at = byCells[digit].find(cells);
  return at == byCells[digit].end() ? -1 : at->second;
}

namespace {

// Order matters: places feed the nodes, sets feed AddNodes and AddSetLinks, and strong and weak
// are sized to the node count before any link is added, since links are indexed by node. One-cell
// sets are left out: such a cell has two candidates, whose link AddPlainStrongLinks makes.
ChainGraph BuildChainGraph(const CandidateGrid& grid) {
  ChainGraph graph;
  graph.places = PlacesByDigit(grid);
  for (const AlmostLockedSet& set : AlmostLockedSetsOf(grid)) {
    if (set.cells.count() >= 2) graph.sets.push_back(set);
  }
  AddNodes(graph);
  graph.strong.resize(graph.nodes.size());
  graph.weak.resize(graph.nodes.size());
  AddPlainStrongLinks(grid, graph);
  AddSetLinks(graph);
  AddWeakLinks(graph);
  return graph;
}

}  // namespace

const ChainGraph& ChainGraphOf(const CandidateGrid& grid) {
  thread_local CandidateGrid last{};
  thread_local std::optional<ChainGraph> graph;
  // Cached per thread as AlmostLockedSetsOf is, and rebuilt on the same test of values and
  // candidates.
  if (!graph || last.values != grid.values || last.candidates != grid.candidates) {
    graph = BuildChainGraph(grid);
    last = grid;
  }
  return *graph;
}

ChainPath ChainWalk::PathTo(int state) const {
  ChainPath path;
  // Follows parent_ back to the start, whose parent is -1; each state but the start adds the set
  // of the link reaching it, so sets[k - 1] belongs to the link into states[k].
  for (int at = state; at >= 0; at = parent_[at]) {
    path.states.push_back(at);
    if (parent_[at] >= 0) path.sets.push_back(via_[at]);
  }
  std::reverse(path.states.begin(), path.states.end());
  std::reverse(path.sets.begin(), path.sets.end());
  return path;
}

// Letters go by first asking: the first set named is A, the next new one B; a set asked again
// keeps its letter.
std::string SetNames::NameOf(int set) {
  auto at = std::find(order_.begin(), order_.end(), set);
  if (at == order_.end()) at = order_.insert(order_.end(), set);
  return std::string(1, static_cast<char>('A' + (at - order_.begin())));
}

std::string NodeText(const ChainNode& node, bool on) {
  const std::string d = std::to_string(node.digit);
  if (node.list.size() == 1) {
    return Fill(on ? Tr("Hints", "%1 is %2") : Tr("Hints", "%1 is not %2"), {CellName(node.list[0]), d});
  }
  return Fill(on ? Tr("Hints", "%1 is in %2") : Tr("Hints", "%1 is not in %2"), {d, CellSeries(node.list)});
}

std::string PathText(const ChainGraph& graph, const ChainPath& path, SetNames& names) {
  std::string text;
  for (std::size_t k = 1; k < path.states.size(); ++k) {
    // A state is a node index times two, plus one when the node is on; the start state is left for
    // the caller to word.
    const std::string node = NodeText(graph.nodes[path.states[k] / 2], path.states[k] % 2 == 1);
    std::string step = node;
    // Through a set the lost digit is that of the node before: a set of 2, 5 and 8 reached from 5
    // off is left with 2 and 8.
    if (const int set = path.sets[k - 1]; set >= 0) {
      const AlmostLockedSet& named = graph.sets[set];
      const int lost = graph.nodes[path.states[k - 1] / 2].digit;
      step = Fill(Tr("Hints", "%1 is left with %2, so %3"),
                  {NamedSetWords(names.NameOf(set), named),
                   DigitList(static_cast<DigitMask>(named.digits & ~DigitBit(lost)), "and"), node});
    }
    text = k > 1 ? Fill(Tr("Hints", "%1, so %2"), {text, step}) : step;
  }
  return text;
}

void AddPathCells(const ChainGraph& graph, const ChainPath& path, std::vector<int>& cells) {
  const auto add = [&](const std::vector<int>& more) {
    for (const int cell : more) {
      // Cells already listed are not repeated, so a set's cells come in where its link is read,
      // before the node it leads to.
      if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    }
  };
  for (std::size_t k = 0; k < path.states.size(); ++k) {
    if (k > 0 && path.sets[k - 1] >= 0) add(CellsIn(graph.sets[path.sets[k - 1]].cells));
    add(graph.nodes[path.states[k] / 2].list);
  }
}

void AddPathLinks(const ChainGraph& graph, const ChainPath& path, std::vector<ChainLink>& links) {
  for (std::size_t k = 1; k < path.states.size(); ++k) {
    const ChainNode& from = graph.nodes[path.states[k - 1] / 2];
    const ChainNode& to = graph.nodes[path.states[k] / 2];
    // Each link joins the first listed cell of both nodes; the flag is true when it leads into an
    // "on" state.
    links.push_back({from.list[0], from.digit, to.list[0], to.digit, path.states[k] % 2 == 1});
  }
}

std::vector<MarkedCandidate> PathCandidates(const CandidateGrid& grid, const ChainGraph& graph,
                                            const std::vector<ChainPath>& paths, const SetNames& names) {
  std::vector<MarkedCandidate> marked;
  // Set colours follow naming order, so PathText must have named the sets first; candidates marked
  // by a set keep that colour when the path's nodes are then marked Pattern.
  const std::vector<int>& order = names.Order();
  for (std::size_t k = 0; k < order.size(); ++k) {
    MarkSet(grid, graph.sets[order[k]], k % 2 == 0 ? CandidateRole::ColourA : CandidateRole::ColourB, marked);
  }
  for (const ChainPath& path : paths) {
    for (const int state : path.states) {
      const ChainNode& node = graph.nodes[state / 2];
      for (const int cell : node.list) AddMarked(marked, {cell, node.digit, CandidateRole::Pattern});
    }
  }
  return marked;
}

}  // namespace quilvane
