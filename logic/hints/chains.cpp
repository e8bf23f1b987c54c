// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// One search for all three chain techniques: a graph of nodes (a digit in
// one cell, or in a group of cells of a box and a line) joined by strong
// links (not one, then the other) and weak links (this one, then not the
// other), searched breadth first from each node, "off" and "on" by turns.

#include "hints/chains.h"

#include <algorithm>
#include <bit>

#include "hints/hint_wording.h"
#include "hints/step_building.h"
#include "text/translation.h"

namespace quilvane {
namespace {

enum class ChainKind { X, XY, Aic };

struct Node {
  int digit;
  CellSet cells;
  CellSet seen;  // the cells that see all of cells
  std::vector<int> list;
};

struct Graph {
  std::array<CellSet, 10> places;
  std::vector<Node> nodes;
  std::vector<std::vector<int>> strong;  // by node
  std::vector<std::vector<int>> weak;
};

bool Bivalue(const CandidateGrid& grid, int cell) { return std::popcount(grid.candidates[cell]) == 2; }

void AddNode(Graph& graph, int digit, const CellSet& cells) {
  graph.nodes.push_back({digit, cells, SeenByAll(cells), CellsIn(cells)});
}

// Single candidates, and for AIC the groups where a box meets a row or column.
void AddNodes(const CandidateGrid& grid, ChainKind kind, int onlyDigit, Graph& graph) {
  for (int digit = 1; digit <= 9; ++digit) {
    if (onlyDigit != 0 && digit != onlyDigit) continue;
    const CellSet& places = graph.places[digit];
    for (const int cell : CellsIn(places)) {
      if (kind != ChainKind::XY || Bivalue(grid, cell)) AddNode(graph, digit, SetOf({cell}));
    }
    if (kind != ChainKind::Aic) continue;
    for (int box = 18; box < 27; ++box) {
      for (int line = 0; line < 18; ++line) {
        const CellSet group = UnitSet(box) & UnitSet(line) & places;
        if (group.count() >= 2) AddNode(graph, digit, group);
      }
    }
  }
}

bool Disjoint(const Node& a, const Node& b) { return (a.cells & b.cells).none(); }
bool SingleCell(const Node& node) { return node.list.size() == 1; }

// Strong: between them they hold every place of their digit in some unit, or
// they are the two candidates of one cell.
bool StrongLink(const CandidateGrid& grid, const Graph& graph, const Node& a, const Node& b, ChainKind kind) {
  if (a.digit != b.digit) {
    return kind != ChainKind::X && SingleCell(a) && a.cells == b.cells && Bivalue(grid, a.list[0]);
  }
  if (kind == ChainKind::XY || !Disjoint(a, b)) return false;
  const CellSet both = a.cells | b.cells;
  const CellSet& places = graph.places[a.digit];
  for (int unit = 0; unit < 27; ++unit) {
    if ((UnitSet(unit) & both) == both && (UnitSet(unit) & places) == both) return true;
  }
  return false;
}

// Weak: the same digit where each cell of one sees each cell of the other,
// or two digits of one cell.
bool WeakLink(const Node& a, const Node& b, ChainKind kind) {
  if (a.digit != b.digit) return kind != ChainKind::X && SingleCell(a) && a.cells == b.cells;
  return Disjoint(a, b) && (a.cells & ~b.seen).none();
}

Graph BuildGraph(const CandidateGrid& grid, ChainKind kind, int onlyDigit) {
  Graph graph;
  graph.places = PlacesByDigit(grid);
  AddNodes(grid, kind, onlyDigit, graph);
  const int count = static_cast<int>(graph.nodes.size());
  graph.strong.resize(count);
  graph.weak.resize(count);
  for (int a = 0; a < count; ++a) {
    for (int b = 0; b < count; ++b) {
      if (a == b) continue;
      const Node& na = graph.nodes[a];
      const Node& nb = graph.nodes[b];
      if (na.digit == nb.digit && (na.cells & (nb.cells | nb.seen)).none()) continue;  // quick miss
      if (StrongLink(grid, graph, na, nb, kind)) graph.strong[a].push_back(b);
      if (WeakLink(na, nb, kind)) graph.weak[a].push_back(b);
    }
  }
  return graph;
}


// A state is node * 2 + (1 when the node is on).
struct Chain {
  std::vector<int> states;  // from the start (off) to the end (on)
  std::vector<Elimination> cleared;
};

// What is false when one of x and t is true.
std::vector<Elimination> SeeingBoth(const CandidateGrid& grid, const Node& x, const Node& t) {
  return FalseIfEitherHolds(grid, x.digit, x.cells, t.digit, t.cells);
}

std::vector<int> PathTo(int state, const std::vector<int>& parent) {
  std::vector<int> path;
  for (int at = state; at >= 0; at = parent[at]) path.push_back(at);
  std::reverse(path.begin(), path.end());
  return path;
}

// Breadth first from start (off); the first "on" end, at least three links
// away, that rules something out, if shorter than `limit` states.
// The search's bookkeeping, kept between starts to spare the allocations.
struct Scratch {
  std::vector<int> parent;  // -2 unreached, -1 the start
  std::vector<int> depth;
  std::vector<int> queue;
};

std::optional<Chain> ShortestFrom(const CandidateGrid& grid, const Graph& graph, int start, std::size_t limit,
                                  Scratch& scratch) {
  std::vector<int>& parent = scratch.parent;
  std::vector<int>& depth = scratch.depth;
  std::vector<int>& queue = scratch.queue;
  parent.assign(graph.nodes.size() * 2, -2);
  depth.assign(graph.nodes.size() * 2, 0);
  queue.assign(1, start * 2);
  parent[start * 2] = -1;
  for (std::size_t next = 0; next < queue.size(); ++next) {
    const int state = queue[next];
    if (static_cast<std::size_t>(depth[state]) + 2 > limit) break;
    const int node = state / 2;
    const bool on = state % 2 == 1;
    for (const int to : on ? graph.weak[node] : graph.strong[node]) {
      const int reached = to * 2 + (on ? 0 : 1);
      if (parent[reached] != -2) continue;
      parent[reached] = state;
      depth[reached] = depth[state] + 1;
      queue.push_back(reached);
      if (on || depth[reached] < 3 || to == start) continue;
      std::vector<Elimination> cleared = SeeingBoth(grid, graph.nodes[start], graph.nodes[to]);
      if (!cleared.empty()) return Chain{PathTo(reached, parent), std::move(cleared)};
    }
  }
  return std::nullopt;
}

std::optional<Chain> ShortestChain(const CandidateGrid& grid, const Graph& graph) {
  std::optional<Chain> best;
  Scratch scratch;
  for (int start = 0; start < static_cast<int>(graph.nodes.size()); ++start) {
    const std::size_t limit = best ? best->states.size() : graph.nodes.size() * 2;
    if (auto chain = ShortestFrom(grid, graph, start, limit, scratch); chain && (!best || chain->states.size() < limit)) {
      best = std::move(chain);
    }
  }
  return best;
}

std::string NodeText(const Node& node, bool on) {
  const std::string d = std::to_string(node.digit);
  if (SingleCell(node)) {
    return Fill(on ? Tr("Hints", "%1 is %2") : Tr("Hints", "%1 is not %2"), {CellName(node.list[0]), d});
  }
  return Fill(on ? Tr("Hints", "%1 is in %2") : Tr("Hints", "%1 is not in %2"), {d, CellList(node.list)});
}

std::string LossWords(const std::vector<Elimination>& cleared) {
  std::vector<std::string> parts;
  for (int digit = 1; digit <= 9; ++digit) {
    std::vector<int> cells;
    for (const Elimination& gone : cleared) {
      if (gone.digit == digit) cells.push_back(gone.cell);
    }
    if (!cells.empty()) parts.push_back(Fill(Tr("Hints", "%1 cannot be %2"), {CellList(cells), std::to_string(digit)}));
  }
  return JoinWords(parts, "and");
}

// Why a link holds, for the details: "the only places of 1 in row 3".
std::string LinkReason(const CandidateGrid& grid, const Graph& graph, const Node& from, const Node& to,
                       bool strong) {
  if (from.digit != to.digit) {
    return strong ? Fill(Tr("Hints", "the only candidates of %1 are %2"),
                         {CellName(from.list[0]), DigitList(grid.candidates[from.list[0]], "and")})
                  : Tr("Hints", "a cell holds one digit");
  }
  const CellSet both = from.cells | to.cells;
  for (int unit = 0; unit < 27; ++unit) {
    if ((UnitSet(unit) & both) != both) continue;
    if (strong && (UnitSet(unit) & graph.places[from.digit]) != both) continue;
    const std::string where = UnitName(kUnits[unit]);
    return strong ? Fill(Tr("Hints", "the only places of %1 in %2"), {std::to_string(from.digit), where})
                  : Fill(Tr("Hints", "both in %1"), {where});
  }
  return Tr("Hints", "each sees the other");
}

// A line a link: "Row 3, column 2 is not 1, so row 3, column 4 is 1 (the
// only places of 1 in row 3)", and the conclusion last.
std::vector<std::string> ChainDetails(const CandidateGrid& grid, const Graph& graph, const Chain& chain) {
  std::vector<std::string> lines;
  for (std::size_t k = 0; k + 1 < chain.states.size(); ++k) {
    const Node& from = graph.nodes[chain.states[k] / 2];
    const Node& to = graph.nodes[chain.states[k + 1] / 2];
    const bool on = chain.states[k] % 2 == 1;
    lines.push_back(Capitalized(Fill(Tr("Hints", "%1, so %2 (%3)."),
                                     {NodeText(from, on), NodeText(to, !on), LinkReason(grid, graph, from, to, !on)})));
  }
  lines.push_back(Fill(Tr("Hints", "So either %1 or %2, and %3."),
                       {NodeText(graph.nodes[chain.states.front() / 2], true),
                        NodeText(graph.nodes[chain.states.back() / 2], true), LossWords(chain.cleared)}));
  return lines;
}

std::string ChainWords(const std::string& name, const Graph& graph, const Chain& chain) {
  const std::size_t links = chain.states.size() - 1;
  return Fill(Tr("Hints", "%1: either %2 or %3 (a chain of %4 links joins them), so %5"),
              {name, NodeText(graph.nodes[chain.states.front() / 2], true),
               NodeText(graph.nodes[chain.states.back() / 2], true), std::to_string(links), LossWords(chain.cleared)});
}

std::vector<int> ChainCells(const Graph& graph, const Chain& chain) {
  std::vector<int> cells;
  for (const int state : chain.states) {
    for (const int cell : graph.nodes[state / 2].list) {
      if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cells.push_back(cell);
    }
  }
  return cells;
}

// Each node's candidates, once each, and a link between each two nodes in
// turn (a group by its first cell): strong from "not" to "is".
void AddChain(EliminationStep& step, const Graph& graph, const Chain& chain) {
  for (const int state : chain.states) {
    const Node& node = graph.nodes[state / 2];
    for (const int cell : node.list) {
      const MarkedCandidate candidate{cell, node.digit, CandidateRole::Pattern};
      if (std::ranges::find(step.candidates, candidate) == step.candidates.end()) step.candidates.push_back(candidate);
    }
  }
  for (std::size_t k = 0; k + 1 < chain.states.size(); ++k) {
    const Node& from = graph.nodes[chain.states[k] / 2];
    const Node& to = graph.nodes[chain.states[k + 1] / 2];
    step.links.push_back({from.list[0], from.digit, to.list[0], to.digit, chain.states[k] % 2 == 0});
  }
}

std::optional<EliminationStep> ChainStep(const CandidateGrid& grid, ChainKind kind, int onlyDigit, Technique technique,
                                         const std::string& name) {
  const Graph graph = BuildGraph(grid, kind, onlyDigit);
  const std::optional<Chain> chain = ShortestChain(grid, graph);
  if (!chain) return std::nullopt;
  DigitMask digits = 0;
  for (const Elimination& gone : chain->cleared) digits |= DigitBit(gone.digit);
  EliminationStep step{technique, {}, {}, digits, ChainCells(graph, *chain), chain->cleared,
                       ChainWords(name, graph, *chain)};
  AddChain(step, graph, *chain);
  step.details = ChainDetails(grid, graph, *chain);
  return step;
}

}  // namespace

std::optional<EliminationStep> FindXChain(const CandidateGrid& grid) {
  for (int digit = 1; digit <= 9; ++digit) {
    if (auto step = ChainStep(grid, ChainKind::X, digit, Technique::XChain,
                             Fill(Tr("Hints", "X-chain on %1"), {std::to_string(digit)}))) {
      return step;
    }
  }
  return std::nullopt;
}

std::optional<EliminationStep> FindXYChain(const CandidateGrid& grid) {
  return ChainStep(grid, ChainKind::XY, 0, Technique::XYChain, Capitalized(TechniqueName(Technique::XYChain)));
}

std::optional<EliminationStep> FindAic(const CandidateGrid& grid) {
  return ChainStep(grid, ChainKind::Aic, 0, Technique::Aic, Capitalized(TechniqueName(Technique::Aic)));
}

}  // namespace quilvane
