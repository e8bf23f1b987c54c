// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// ALS chains: the shortest walk of the chain graph from a node "off" to a
// node "on" (the same one included: then it holds) that rules something out,
// searched breadth first from each node in turn.

#include "hints/als_chains.h"

#include "hints/chain_graph.h"
#include "hints/hint_wording.h"
#include "hints/loss_wording.h"
#include "hints/step_building.h"
#include "text/translation.h"

namespace quilvane {
namespace {

struct Chain {
  ChainPath path;
  std::vector<Elimination> cleared;
};

// A start that could see a candidate the chain rules out: a group rules
// out only its own digit, in cells that see all of it.
bool CanRuleOut(const ChainGraph& graph, const ChainNode& start) {
  return start.list.size() == 1 || (start.seen & graph.places[start.digit]).any();
}

// The first "on" end, at least three links from start (off), that rules
// something out, if the chain has fewer than `limit` states.
std::optional<Chain> ShortestFrom(const CandidateGrid& grid, const ChainGraph& graph, int start, int limit,
                                  ChainWalk& walk) {
  const ChainNode& first = graph.nodes[start];
  std::vector<Elimination> cleared;
  walk.Run(OffState(start), limit - 2, [&](int state, int depth) {
    if (state % 2 == 0 || depth < 3) return false;
    const ChainNode& last = graph.nodes[state / 2];
    // Most ends of one digit see no place of it in common: asked first, cheaply.
    if (first.digit == last.digit && (first.seen & last.seen & graph.places[first.digit]).none()) return false;
    cleared = FalseIfEitherHolds(grid, first.digit, first.cells, last.digit, last.cells);
    return !cleared.empty();
  });
  if (walk.Stopped() < 0) return std::nullopt;
  return Chain{walk.PathTo(walk.Stopped()), std::move(cleared)};
}

// Short chains first: every start is walked to five links, then to ten, so
// a position with a short chain never pays for the long walks. Longer chains
// are left to the techniques after: on top1465 walking further found no
// more puzzles solved short of a forcing chain, and cost a fifth more time.
std::optional<Chain> ShortestChain(const CandidateGrid& grid, const ChainGraph& graph) {
  ChainWalk walk(graph);
  for (const int maxLinks : {5, 10}) {
    std::optional<Chain> best;
    for (int start = 0; start < static_cast<int>(graph.nodes.size()); ++start) {
      if (!CanRuleOut(graph, graph.nodes[start])) continue;
      const int limit = best ? static_cast<int>(best->path.states.size()) : maxLinks + 2;
      if (auto chain = ShortestFrom(grid, graph, start, limit, walk)) best = std::move(chain);
    }
    if (best) return best;
  }
  return std::nullopt;
}

// "either row 1, column 2 is 5 or ...", or when one end holds the digit
// wherever the other does (or is the other), "... either way".
std::string EndsWords(const ChainNode& first, const ChainNode& last) {
  const std::string eitherWay = Tr("Hints", "%1 either way");
  if (first.digit == last.digit && (first.cells & ~last.cells).none()) return Fill(eitherWay, {NodeText(last, true)});
  if (first.digit == last.digit && (last.cells & ~first.cells).none()) return Fill(eitherWay, {NodeText(first, true)});
  return Fill(Tr("Hints", "either %1 or %2"), {NodeText(first, true), NodeText(last, true)});
}

std::string ChainWords(const ChainGraph& graph, const Chain& chain, SetNames& names) {
  const ChainNode& first = graph.nodes[chain.path.states.front() / 2];
  const ChainNode& last = graph.nodes[chain.path.states.back() / 2];
  return Fill(Tr("Hints", "ALS chain: if %1, then %2; so %3, and %4"),
              {NodeText(first, false), PathText(graph, chain.path, names), EndsWords(first, last),
               LossWords(chain.cleared)});
}

}  // namespace

std::optional<EliminationStep> FindAlsChain(const CandidateGrid& grid) {
  const ChainGraph& graph = ChainGraphOf(grid);
  const std::optional<Chain> chain = ShortestChain(grid, graph);
  if (!chain) return std::nullopt;
  DigitMask digits = 0;
  for (const Elimination& gone : chain->cleared) digits |= DigitBit(gone.digit);
  SetNames names;
  std::string reason = ChainWords(graph, *chain, names);
  std::vector<int> pattern;
  AddPathCells(graph, chain->path, pattern);
  std::vector<ChainLink> links;
  AddPathLinks(graph, chain->path, links);
  return EliminationStep{Technique::AlsChain, {}, {}, digits, pattern, chain->cleared, std::move(reason),
                         PathCandidates(grid, graph, {chain->path}, names), std::move(links)};
}

}  // namespace quilvane
