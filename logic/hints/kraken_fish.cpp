// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Kraken fish: every choice of base and cover lines with one to three fins,
// and for the candidates concerned, a walk of the chain graph from each
// being "on", kept for the rest of the search.

#include "hints/kraken_fish.h"

#include <algorithm>
#include <bit>
#include <memory>

#include "hints/chain_graph.h"
#include "hints/hint_wording.h"
#include "hints/step_building.h"
#include "text/translation.h"

namespace quilvane {
namespace {

// Caps the fin cells a shape may have, counted over all base lines together. Each fin adds one
// more walk whose ruled-out candidates are intersected with the others'.
constexpr int kMaxFins = 3;

// One possible fish for one digit. bases and covers are masks of line numbers 0..8, with bit n
// standing for line n. covers stays 0 until KrakenWithBases picks it, and size is the number of
// base lines, which the number of cover lines must match.
struct Shape {
  int digit;
  bool rows;  // the base lines are rows
  unsigned bases;
  unsigned covers;
  int size;
};

// With rows set, line is the row and position the column; otherwise the two swap, so the same
// loops serve base columns.
int CellAt(bool rows, int line, int position) { return rows ? IndexOf(line, position) : IndexOf(position, line); }

// The set bits of mask as ascending line numbers: 0b101 gives {0, 2}.
std::vector<int> Lines(unsigned mask) {
  std::vector<int> lines;
  for (int line = 0; line < 9; ++line) {
    if (mask & (1u << line)) lines.push_back(line);
  }
  return lines;
}

// What a candidate "on" leads to: its walk, and by cell the candidates the
// walk rules out, so that what several rule out is found by masks alone.
struct Reach {
  // Kept after the run so that PathTo can later give the chain to any state the walk reached.
  ChainWalk walk;
  // Bit DigitBit(d) of ruledOut[cell] is set when the walk reached candidate (cell, d) in its off
  // state.
  std::array<DigitMask, kCellCount> ruledOut{};
};

// Walks from candidates "on", each made once.
class Walks {
 public:
  // One empty slot per graph node. Only a reference to the graph is kept, so the graph must
  // outlive this object.
  explicit Walks(const ChainGraph& graph) : graph_(graph), reaches_(graph.nodes.size()) {}
  // cell and digit must name a node of the graph, because the index is used unchecked. The first
  // call for a node runs the walk and later calls return the same Reach. The Reach lives on the
  // heap, so the pointers ReachesOf collects keep pointing at it.
  const Reach& From(int cell, int digit) {
    const int node = graph_.CandidateNode(cell, digit);
    if (!reaches_[node]) reaches_[node] = Walk(node);
    return *reaches_[node];
  }

 private:
  // Runs the chain walk from the node's on state, passing kCellCount * 9 and a callback that
  // returns false on every call. It then records every candidate node whose off state the walk
  // reached.
  std::unique_ptr<Reach> Walk(int node) const {
    auto reach = std::make_unique<Reach>(Reach{ChainWalk(graph_), {}});
    reach->walk.Run(OnState(node), kCellCount * 9, [](int, int) { return false; });
    for (int cell = 0; cell < kCellCount; ++cell) {
      for (int digit = 1; digit <= 9; ++digit) {
        // A negative index means the candidate has no node; it cannot have been reached and is
        // skipped.
        const int other = graph_.CandidateNode(cell, digit);
        if (other >= 0 && reach->walk.Reached(OffState(other))) reach->ruledOut[cell] |= DigitBit(digit);
      }
    }
    return reach;
  }

  const ChainGraph& graph_;
  // reaches_[node] stays null until From first asks for that node.
  std::vector<std::unique_ptr<Reach>> reaches_;
};

// The candidates that between them must hold the digit, and what each one
// "on" rules out: the fins, plus for type 2 the fish's cells in one cover.
struct Kraken {
  Shape shape;
  // The base lines' places for the digit that lie off every cover line, sorted by index.
  std::vector<int> fins;
  std::vector<int> body;   // the fish's cells in the cover lines
  int cover = -1;          // type 2: the cover line; -1 for type 1
  // Set by TypeOne or TypeTwo just before the step is built; KrakenAt leaves it empty.
  Elimination target;
};

// Type 1 (cover < 0) gives the fins alone. Type 2 gives the fins, then the body cells lying on the
// chosen cover line. This order fixes the order of the reaches and paths built from the sources,
// so paths[k] belongs to sources[k].
std::vector<int> Sources(const Kraken& kraken) {
  std::vector<int> sources = kraken.fins;
  if (kraken.cover < 0) return sources;
  for (const int cell : kraken.body) {
    // A base row's cells sit on cover columns, so the column is the cover coordinate; for base
    // columns it is the row.
    const int position = kraken.shape.rows ? ColumnOf(cell) : RowOf(cell);
    if (position == kraken.cover) sources.push_back(cell);
  }
  return sources;
}

// Only sizes 2 and 3 are searched, so any size other than 2 is worded as a Swordfish.
std::string FishName(int size) { return TechniqueName(size == 2 ? Technique::XWing : Technique::Swordfish); }

// "if no fin holds 2, ...": what the fish alone says.
std::string WithoutFins(const Kraken& kraken, const std::string& target) {
  const Shape& shape = kraken.shape;
  const std::string d = std::to_string(shape.digit);
  // Type 1 says the digit keeps to the cover lines, so the target loses it. Type 2 names the one
  // cover line and the sources that must hold the digit between them.
  if (kraken.cover < 0) {
    return Fill(Tr("Hints", "if no fin holds %1, the digit keeps to %2 in %3, and %4 cannot be %1"),
                {d, ThoseLines(!shape.rows), ThoseLines(shape.rows), target});
  }
  return Fill(Tr("Hints", "if no fin holds %1, then %2 holds it on one of %3; so one of %4 is %1"),
              {d, LinesNamed(!shape.rows, {kraken.cover}), ThoseLines(shape.rows), CellSeries(Sources(kraken))});
}

// paths must hold one path per source, in Sources order, since paths[k] is worded for sources[k].
// Each source adds one "if ... then ..." clause after the clause about the fish alone.
std::string KrakenWords(const ChainGraph& graph, const Kraken& kraken, const std::vector<ChainPath>& paths,
                        SetNames& names) {
  const Shape& shape = kraken.shape;
  const std::string d = std::to_string(shape.digit);
  const std::string target = CellName(kraken.target.cell);
  std::string clauses = WithoutFins(kraken, target);
  const std::vector<int> sources = Sources(kraken);
  for (std::size_t k = 0; k < sources.size(); ++k) {
    clauses = Fill(Tr("Hints", "%1; %2"), {clauses, Fill(Tr("Hints", "if %1 is %2, then %3"),
                                                         {CellName(sources[k]), d, PathText(graph, paths[k], names)})});
  }
  // The singular wording is used for exactly one fin; two or three fins take the plural.
  const std::string pattern = kraken.fins.size() == 1
                                  ? Tr("Hints", "Kraken %1 on %2 in %3, %4, with a fin in %5: %6; so %7 cannot be %8")
                                  : Tr("Hints", "Kraken %1 on %2 in %3, %4, with fins in %5: %6; so %7 cannot be %8");
  return Fill(pattern, {FishName(shape.size), d, LinesNamed(shape.rows, Lines(shape.bases)),
                        LinesNamed(!shape.rows, Lines(shape.covers)), CellSeries(kraken.fins), clauses, target,
                        std::to_string(kraken.target.digit)});
}

// The pattern lists the body, then the fins, then each path's cells. The body and fins are marked
// Pattern and Fin before any path candidates are added. AddMarked keeps the first role, so a fish
// candidate that also lies on a path keeps its fish role.
EliminationStep KrakenStep(const CandidateGrid& grid, const ChainGraph& graph, const Kraken& kraken,
                           const std::vector<ChainPath>& paths) {
  SetNames names;
  // The same names object goes first to the wording and then to PathCandidates, so both draw on
  // one set of names.
  std::string reason = KrakenWords(graph, kraken, paths, names);
  std::vector<int> pattern = kraken.body;
  pattern.insert(pattern.end(), kraken.fins.begin(), kraken.fins.end());
  std::vector<ChainLink> links;
  for (const ChainPath& path : paths) {
    AddPathCells(graph, path, pattern);
    AddPathLinks(graph, path, links);
  }
  std::vector<MarkedCandidate> candidates;
  for (const int cell : kraken.body) candidates.push_back({cell, kraken.shape.digit, CandidateRole::Pattern});
  for (const int cell : kraken.fins) candidates.push_back({cell, kraken.shape.digit, CandidateRole::Fin});
  for (const MarkedCandidate& marked : PathCandidates(grid, graph, paths, names)) AddMarked(candidates, marked);
  return {Technique::KrakenFish, {}, {}, DigitBit(kraken.shape.digit), pattern, {kraken.target},
          std::move(reason), std::move(candidates), std::move(links)};
}

// The paths from each source "on" to the target "off", one a source.
std::vector<ChainPath> PathsTo(const ChainGraph& graph, const std::vector<const Reach*>& reaches,
                               const Elimination& target) {
  // The target must be a graph node. Both callers pick targets only from ruledOut, which holds
  // nodes only. One path is made per reach, in the reaches' order.
  const int off = OffState(graph.CandidateNode(target.cell, target.digit));
  std::vector<ChainPath> paths;
  for (const Reach* reach : reaches) paths.push_back(reach->walk.PathTo(off));
  return paths;
}

std::vector<const Reach*> ReachesOf(Walks& walks, const Kraken& kraken) {
  std::vector<const Reach*> found;
  // Runs or reuses the walk from each source with the fish's digit on, in Sources order.
  for (const int source : Sources(kraken)) found.push_back(&walks.From(source, kraken.shape.digit));
  return found;
}

// By cell, the candidates every source rules out.
std::array<DigitMask, kCellCount> RuledOutByAll(const std::vector<const Reach*>& reaches) {
  std::array<DigitMask, kCellCount> common;
  // Starts with every digit and ANDs in each reach, so a bit survives only if every source rules
  // it out. With no reaches it would stay full, but each caller passes at least one fin, because
  // KrakenWithBases rejects covers equal to all.
  common.fill(kAllDigits);
  for (const Reach* reach : reaches) {
    for (int cell = 0; cell < kCellCount; ++cell) common[cell] &= reach->ruledOut[cell];
  }
  return common;
}

// Type 1: the cover lines' other cells, which every fin must rule out.
std::optional<EliminationStep> TypeOne(const CandidateGrid& grid, const ChainGraph& graph, Walks& walks,
                                       Kraken kraken) {
  // Scans the cells of non-base lines at cover positions; for base rows, these are the other rows'
  // cells in the cover columns. The first such cell, by line then position, where every fin rules
  // out the digit becomes the target.
  const Shape& shape = kraken.shape;
  const std::vector<const Reach*> finReaches = ReachesOf(walks, kraken);
  const std::array<DigitMask, kCellCount> common = RuledOutByAll(finReaches);
  for (int line = 0; line < 9; ++line) {
    // Base-line cells at cover positions are the fish itself, so they are never targets.
    if (shape.bases & (1u << line)) continue;
    for (int position = 0; position < 9; ++position) {
      const int cell = CellAt(shape.rows, line, position);
      if (!(shape.covers & (1u << position)) || !(common[cell] & DigitBit(shape.digit))) continue;
      kraken.target = {cell, shape.digit};
      return KrakenStep(grid, graph, kraken, PathsTo(graph, finReaches, kraken.target));
    }
  }
  return std::nullopt;
}

// Type 2: in one cover line, the fins and the fish's cells there; any
// candidate that each of them rules out.
std::optional<EliminationStep> TypeTwo(const CandidateGrid& grid, const ChainGraph& graph, Walks& walks,
                                       Kraken kraken) {
  // Tries each cover line in ascending order. For each line, the sources are the fins plus the
  // body cells on it. The first cell, in index order, holding a candidate that every source rules
  // out gives the target, with its lowest such digit.
  for (int cover = 0; cover < 9; ++cover) {
    if (!(kraken.shape.covers & (1u << cover))) continue;
    kraken.cover = cover;
    const std::vector<int> sources = Sources(kraken);
    const std::vector<const Reach*> sourceReaches = ReachesOf(walks, kraken);
    std::array<DigitMask, kCellCount> common = RuledOutByAll(sourceReaches);
    // The sources' own fish digit is cleared from the mask, so a source is never a target for that
    // digit.
    for (const int source : sources) common[source] &= static_cast<DigitMask>(~DigitBit(kraken.shape.digit));
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (common[cell] == 0) continue;
      // Takes the lowest set bit: a mask of 0b1010 has countr_zero 1, so the digit is 2.
      kraken.target = {cell, std::countr_zero(common[cell]) + 1};
      return KrakenStep(grid, graph, kraken, PathsTo(graph, sourceReaches, kraken.target));
    }
  }
  return std::nullopt;
}

std::optional<EliminationStep> KrakenAt(const CandidateGrid& grid, const ChainGraph& graph, Walks& walks,
                                        const Shape& shape, const std::array<unsigned, 9>& lines) {
  // Splits each base line's places for the digit into body (on a cover line) and fins. Sorting
  // puts both in index order for the wording and the pattern. For the same shape, type 1 is tried
  // before type 2.
  Kraken kraken{shape, {}, {}, -1, {}};
  for (int base = 0; base < 9; ++base) {
    if (!(shape.bases & (1u << base))) continue;
    for (int position = 0; position < 9; ++position) {
      if (!(lines[base] & (1u << position))) continue;
      (shape.covers & (1u << position) ? kraken.body : kraken.fins).push_back(CellAt(shape.rows, base, position));
    }
  }
  std::sort(kraken.body.begin(), kraken.body.end());
  std::sort(kraken.fins.begin(), kraken.fins.end());
  if (auto step = TypeOne(grid, graph, walks, kraken)) return step;
  return TypeTwo(grid, graph, walks, kraken);
}

// The subsets of `of` in increasing order, from 0 back to 0.
unsigned NextSubset(unsigned subset, unsigned of) { return (subset - of) & of; }

std::optional<EliminationStep> KrakenWithBases(const CandidateGrid& grid, const ChainGraph& graph, Walks& walks,
                                               const Shape& bases, const std::array<unsigned, 9>& lines) {
  // all is the union of the base lines' places; covers are drawn only from it, so every cover line
  // meets a base line.
  unsigned all = 0;
  for (unsigned rest = bases.bases; rest != 0; rest &= rest - 1) all |= lines[std::countr_zero(rest)];
  // With all = 0b101, the subsets come as (0 - 5) & 5 = 1, (1 - 5) & 5 = 4, (4 - 5) & 5 = 5, then
  // (5 - 5) & 5 = 0 ends the loop.
  for (unsigned covers = NextSubset(0, all); covers != 0; covers = NextSubset(covers, all)) {
    // There must be as many cover lines as base lines. Covers equal to all would leave no fin, so
    // they are skipped.
    if (std::popcount(covers) != bases.size || covers == all) continue;
    int fins = 0;
    bool eachCovered = true;
    for (unsigned rest = bases.bases; rest != 0; rest &= rest - 1) {
      // Fins are counted as cells: a base line with places at 1, 4 and 6 and covers {1, 4} adds
      // one fin.
      fins += std::popcount(lines[std::countr_zero(rest)] & ~covers);
      // Each base line must also have at least one place on a cover line.
      eachCovered = eachCovered && (lines[std::countr_zero(rest)] & covers) != 0;
    }
    if (fins > kMaxFins || !eachCovered) continue;
    Shape shape = bases;
    shape.covers = covers;
    if (auto step = KrakenAt(grid, graph, walks, shape, lines)) return step;
  }
  return std::nullopt;
}

}  // namespace

// One Walks object serves every shape, so each candidate's walk runs at most once per call. The
// search goes size 2 then 3, base rows then columns, digits 1..9, base masks ascending. The first
// step found is returned.
std::optional<EliminationStep> FindKrakenFish(const CandidateGrid& grid) {
  const ChainGraph& graph = ChainGraphOf(grid);
  Walks walks(graph);
  for (int size = 2; size <= 3; ++size) {
    for (const bool rows : {true, false}) {
      for (int digit = 1; digit <= 9; ++digit) {
        std::array<unsigned, 9> lines{};
        unsigned eligible = 0;  // lines with two places or more
        for (int line = 0; line < 9; ++line) {
          for (int position = 0; position < 9; ++position) {
            // lines[line] gets bit p when graph.places says the digit may go at position p of that
            // line.
            if (graph.places[digit][CellAt(rows, line, position)]) lines[line] |= 1u << position;
          }
          if (std::popcount(lines[line]) >= 2) eligible |= 1u << line;
        }
        for (unsigned bases = NextSubset(0, eligible); bases != 0; bases = NextSubset(bases, eligible)) {
          // Only subsets with exactly size lines become bases: size 2 with eligible 0b0111 gives
          // 0b011, 0b101, then 0b110.
          if (std::popcount(bases) != size) continue;
          // covers starts at 0 here and is filled in for each choice in KrakenWithBases.
          if (auto step = KrakenWithBases(grid, graph, walks, {digit, rows, bases, 0, size}, lines)) return step;
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace quilvane
