// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The graph that ALS chains and Kraken fish walk: nodes are a digit in one
// cell, or in a group of cells of one unit (where a box meets a row or
// column, or an almost locked set's places for one of its digits). A node
// is "on" when its digit is in one of its cells, "off" when in none.
// Strong links lead from off to on: two nodes holding every place of their
// digit in a unit, the two digits of a cell that has only those, and a set
// whose digit X is off, which leaves each of its other digits on. Weak links
// lead from on to off: the same digit where each cell of one sees each cell
// of the other, and two digits of one cell. Every link is a sure inference,
// so any walk along them is one.

#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "cells/candidates.h"
#include "cells/puzzle_givens.h"
#include "hints/almost_locked_sets.h"
#include "hints/hint_types.h"

namespace quilvane {

struct ChainNode {
  int digit;
  CellSet cells;
  CellSet seen;           // the cells that see all of cells
  std::vector<int> list;  // cells in index order
};

// A strong link to node `to`; through sets[set] when set is not -1.
struct StrongLink {
  int to;
  int set;
};

struct ChainGraph {
  std::array<CellSet, 10> places;  // by digit
  std::vector<AlmostLockedSet> sets;
  std::vector<ChainNode> nodes;
  std::array<std::unordered_map<CellSet, int>, 10> byCells;  // by digit
  std::vector<std::vector<StrongLink>> strong;
  std::vector<std::vector<int>> weak;

  std::array<std::array<int, 10>, kCellCount> candidateNodes;  // by cell and digit; -1 none

  // The node of digit on exactly these cells; -1 when there is none.
  int NodeOf(int digit, const CellSet& cells) const;
  // The node of one candidate; -1 when the cell cannot hold the digit.
  int CandidateNode(int cell, int digit) const { return candidateNodes[cell][digit]; }
};

// Sets of two to four cells take part (a set of one is a cell with two
// digits, linked already). The ALS chains and the Kraken fish ask in turn
// about the same grid, so the last graph built on this thread is kept and
// given again while the grid is the same.
const ChainGraph& ChainGraphOf(const CandidateGrid& grid);

// A state is node * 2, plus 1 when the node is on.
constexpr int OnState(int node) { return node * 2 + 1; }
constexpr int OffState(int node) { return node * 2; }

// A chain read from its first state: the states in order, and for each
// state after the first the set the link into it runs through, or -1.
struct ChainPath {
  std::vector<int> states;
  std::vector<int> sets;
};

// Breadth first along the links from one state. Every state reached is
// passed to `reached(state, depth)`, depth counting links from the start;
// when it answers true the walk stops there. States at depth `maxDepth`
// are not followed further. A walk may be run again from another state,
// reusing its memory; what it found before is then gone.
class ChainWalk {
 public:
  explicit ChainWalk(const ChainGraph& graph) : graph_(graph) {}
  template <typename Reached>
  void Run(int start, int maxDepth, Reached reached);
  bool Reached(int state) const { return parent_[state] != -2; }
  // The path from the start to a reached state.
  ChainPath PathTo(int state) const;
  int Stopped() const { return stopped_; }  // the state the walk stopped at, or -1

 private:
  // Marks `into` reached from `from` through `set`; true when it is new.
  bool Reach(int from, int into, int set) {
    if (parent_[into] != -2) return false;
    parent_[into] = from;
    via_[into] = set;
    return true;
  }

  const ChainGraph& graph_;
  std::vector<int> parent_;  // -2 unreached, -1 the start
  std::vector<int> via_;
  std::vector<int> depth_;
  std::vector<int> queue_;
  int stopped_ = -1;
};

// Inline, for the walk's test of each state reached is the inner loop of the
// chain searches.
template <typename Reached>
void ChainWalk::Run(int start, int maxDepth, Reached reached) {
  // Only the states the last run reached are reset: short walks from many
  // starts then cost what they reach, not the whole graph.
  const std::size_t states = graph_.nodes.size() * 2;
  if (parent_.size() != states) {
    parent_.assign(states, -2);
    via_.assign(states, -1);
    depth_.assign(states, 0);
  } else {
    for (const int state : queue_) parent_[state] = -2;
  }
  queue_.assign(1, start);
  parent_[start] = -1;
  depth_[start] = 0;
  stopped_ = -1;
  for (std::size_t next = 0; next < queue_.size(); ++next) {
    const int state = queue_[next];
    if (depth_[state] >= maxDepth) break;
    const bool on = state % 2 == 1;
    const auto follow = [&](int to, int set) {
      const int into = on ? OffState(to) : OnState(to);
      if (!Reach(state, into, set)) return false;
      depth_[into] = depth_[state] + 1;
      queue_.push_back(into);
      return reached(into, depth_[into]);
    };
    bool stop = false;
    if (on) {
      for (const int to : graph_.weak[state / 2]) {
        if ((stop = follow(to, -1))) break;
      }
    } else {
      for (const StrongLink& link : graph_.strong[state / 2]) {
        if ((stop = follow(link.to, link.set))) break;
      }
    }
    if (stop) {
      stopped_ = queue_.back();
      return;
    }
  }
}

// Sets named A, B, C... in the order a text first mentions them.
class SetNames {
 public:
  std::string NameOf(int set);
  const std::vector<int>& Order() const { return order_; }

 private:
  std::vector<int> order_;
};

// "row 3, column 5 is 7", "7 is not in row 3, columns 1 and 2".
std::string NodeText(const ChainNode& node, bool on);
// The path after its first state: "row 1, column 7 is 5, so 5 is not in
// row 3, columns 7 and 8, so set A (...) is left with 2, 6 and 8, so row 3,
// column 9 is 8".
std::string PathText(const ChainGraph& graph, const ChainPath& path, SetNames& names);
// The cells of the path's nodes in the order it reads them, each set's cells
// just before the node it leads to; added to cells, each once.
void AddPathCells(const ChainGraph& graph, const ChainPath& path, std::vector<int>& cells);
// Each link of the path, from the first cell of one node to the first of the next.
void AddPathLinks(const ChainGraph& graph, const ChainPath& path, std::vector<ChainLink>& links);
// The named sets' candidates, ColourA and ColourB by turns, then the paths'
// other candidates as the pattern's.
std::vector<MarkedCandidate> PathCandidates(const CandidateGrid& grid, const ChainGraph& graph,
                                            const std::vector<ChainPath>& paths, const SetNames& names);

}  // namespace quilvane
