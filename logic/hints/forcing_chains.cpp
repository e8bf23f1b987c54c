// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Forcing chains: every candidate's singles are worked out once, each with
// the earlier placements it rests on, and the cell, unit and contradiction
// forms are read off those trials; the chain shown keeps only the
// placements its end rests on, and the shortest chain found is the one told.

#include "hints/forcing_chains.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <map>

#include "hints/hint_wording.h"
#include "hints/step_building.h"
#include "text/translation.h"

namespace quilvane {
namespace {

// One placement of a trial: the assumption first, then each single it forces.
struct Forced {
  int cell;
  int digit;
  int unit;                 // a hidden single's unit; -1 for a naked single and the assumption
  std::vector<int> causes;  // the earlier placements that took away what it needed gone
};

// What one assumption forces, single after single, from the grid as it stood.
struct Trial {
  CandidateGrid grid;
  std::vector<Forced> placed;
  // The placement that took each (cell, digit) away; -1 while it is there.
  std::array<std::array<std::int8_t, 10>, kCellCount> removedBy;
  // How many cells of each unit still hold each digit, as a value or a
  // candidate: a count run down to 0 is a contradiction.
  std::array<std::array<std::uint8_t, 10>, 27> places;
  std::string broken;              // what a contradiction left ("no place for 5 in column 4"); empty for none
  std::vector<int> brokenCauses;   // the placements it rests on
};

// The placements that took digits away from a cell (all it had but keep).
std::vector<int> CellCauses(const Trial& trial, const CandidateGrid& start, int cell, DigitMask keep) {
  std::vector<int> causes;
  for (DigitMask rest = start.candidates[cell] & ~keep; rest != 0; rest &= rest - 1) {
    causes.push_back(trial.removedBy[cell][std::countr_zero(rest) + 1]);
  }
  return causes;
}

// The placements that took digit from the unit's cells other than except.
std::vector<int> UnitCauses(const Trial& trial, const CandidateGrid& start, int unit, int digit, int except) {
  std::vector<int> causes;
  for (const int cell : kUnitCells[unit]) {
    if (cell != except && (start.candidates[cell] & DigitBit(digit))) causes.push_back(trial.removedBy[cell][digit]);
  }
  return causes;
}

// Takes the candidate away, noting who did, and the first contradiction it
// makes: its cell left with nothing, or one of its units with no place for
// the digit.
void Remove(Trial& trial, const CandidateGrid& start, int cell, int digit, std::int8_t by) {
  trial.removedBy[cell][digit] = by;
  trial.grid.candidates[cell] &= static_cast<DigitMask>(~DigitBit(digit));
  if (!trial.broken.empty()) return;
  if (trial.grid.values[cell] == 0 && trial.grid.candidates[cell] == 0) {
    trial.broken = Fill(Tr("Hints", "%1 with no candidate"), {CellName(cell)});
    trial.brokenCauses = CellCauses(trial, start, cell, 0);
    return;
  }
  for (const int unit : {RowOf(cell), 9 + ColumnOf(cell), 18 + BoxOf(cell)}) {
    if (--trial.places[unit][digit] != 0) continue;
    trial.broken = Fill(Tr("Hints", "no place for %1 in %2"), {std::to_string(digit), UnitName(kUnits[unit])});
    trial.brokenCauses = UnitCauses(trial, start, unit, digit, -1);
    return;
  }
}

// Puts the digit in and takes it from the peers; false on a contradiction.
bool Place(Trial& trial, const CandidateGrid& start, int cell, int digit, int unit, std::vector<int> causes) {
  const auto index = static_cast<std::int8_t>(trial.placed.size());
  trial.placed.push_back({cell, digit, unit, std::move(causes)});
  trial.grid.values[cell] = digit;
  for (DigitMask rest = trial.grid.candidates[cell] & ~DigitBit(digit); rest != 0; rest &= rest - 1) {
    Remove(trial, start, cell, std::countr_zero(rest) + 1, index);
  }
  trial.grid.candidates[cell] = 0;
  for (const int peer : PeersOf(cell)) {
    if (trial.grid.candidates[peer] & DigitBit(digit)) Remove(trial, start, peer, digit, index);
  }
  return trial.broken.empty();
}

// For each unit and digit, the cells holding it as a value or a candidate.
std::array<std::array<std::uint8_t, 10>, 27> PlacesPerUnit(const CandidateGrid& grid) {
  std::array<std::array<std::uint8_t, 10>, 27> places{};
  for (int unit = 0; unit < 27; ++unit) {
    for (const int cell : kUnitCells[unit]) {
      const DigitMask held = grid.values[cell] != 0 ? DigitBit(grid.values[cell]) : grid.candidates[cell];
      for (DigitMask rest = held; rest != 0; rest &= rest - 1) ++places[unit][std::countr_zero(rest) + 1];
    }
  }
  return places;
}

struct SingleAt {
  int cell;
  int digit;
  int unit;  // -1 for a naked single
};

// Every single the trial's grid shows now: naked ones, then hidden ones in
// boxes, rows and columns.
std::vector<SingleAt> SinglesOf(const CandidateGrid& grid) {
  std::vector<SingleAt> singles;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (grid.values[cell] == 0 && std::has_single_bit(grid.candidates[cell])) {
      singles.push_back({cell, std::countr_zero(grid.candidates[cell]) + 1, -1});
    }
  }
  for (const int unit : {18, 19, 20, 21, 22, 23, 24, 25, 26, 0, 1, 2, 3, 4, 5, 6, 7, 8,
                         9, 10, 11, 12, 13, 14, 15, 16, 17}) {
    DigitMask once = 0, twice = 0;
    for (const int cell : kUnitCells[unit]) {
      twice |= once & grid.candidates[cell];
      once |= grid.candidates[cell];
    }
    for (DigitMask alone = once & ~twice; alone != 0; alone &= alone - 1) {
      for (const int cell : kUnitCells[unit]) {
        if (grid.candidates[cell] & alone & -alone) singles.push_back({cell, std::countr_zero(alone) + 1, unit});
      }
    }
  }
  return singles;
}

// Places the singles round by round, so that each rests on the earliest
// placements it can, until a contradiction or nothing more to place.
Trial Follow(const CandidateGrid& start, const std::array<std::array<std::uint8_t, 10>, 27>& places, int cell,
             int digit) {
  Trial trial{start, {}, {}, places, {}, {}};
  for (auto& row : trial.removedBy) row.fill(-1);
  if (!Place(trial, start, cell, digit, -1, {})) return trial;
  for (;;) {
    const std::vector<SingleAt> singles = SinglesOf(trial.grid);
    if (singles.empty()) return trial;
    for (const SingleAt& single : singles) {
      if (trial.grid.values[single.cell] != 0 || !(trial.grid.candidates[single.cell] & DigitBit(single.digit))) {
        continue;
      }
      std::vector<int> causes = single.unit < 0
                                    ? CellCauses(trial, start, single.cell, DigitBit(single.digit))
                                    : UnitCauses(trial, start, single.unit, single.digit, single.cell);
      if (!Place(trial, start, single.cell, single.digit, single.unit, std::move(causes))) return trial;
    }
  }
}

// The placements the roots rest on, the assumption among them, in order.
std::vector<int> PathTo(const Trial& trial, const std::vector<int>& roots) {
  std::vector<bool> needed(trial.placed.size(), false);
  std::vector<int> open = roots;
  open.push_back(0);
  while (!open.empty()) {
    const int at = open.back();
    open.pop_back();
    if (at < 0 || needed[at]) continue;
    needed[at] = true;
    for (const int cause : trial.placed[at].causes) open.push_back(cause);
  }
  std::vector<int> path;
  for (int k = 0; k < static_cast<int>(needed.size()); ++k) {
    if (needed[k]) path.push_back(k);
  }
  return path;
}

std::string ForcedWords(const Forced& step) {
  const std::string d = std::to_string(step.digit);
  if (step.unit < 0) {
    return Capitalized(Fill(Tr("Hints", "%1 can only be %2 (naked single)"), {CellName(step.cell), d}));
  }
  return Fill(Tr("Hints", "In %1, %2 can only go in %3 (hidden single)"),
              {UnitName(kUnits[step.unit]), TheDigits(DigitBit(step.digit)),
               CellListWithin(kUnits[step.unit], {step.cell})});
}

// One branch of a chain as lines: its assumption, then each forced step.
// A contradiction's one branch is supposed; a verity's branches are each an "if".
void AddBranch(std::vector<std::string>& lines, const Trial& trial, const std::vector<int>& path, bool supposed) {
  const Forced& assumed = trial.placed[0];
  const bool atOnce = path.size() == 1;
  const std::string pattern =
      supposed ? (atOnce ? Tr("Hints", "Suppose %1 is %2: at once.") : Tr("Hints", "Suppose %1 is %2:"))
               : (atOnce ? Tr("Hints", "If %1 is %2: at once.") : Tr("Hints", "If %1 is %2:"));
  lines.push_back(Fill(pattern, {CellName(assumed.cell), std::to_string(assumed.digit)}));
  for (std::size_t k = 1; k < path.size(); ++k) {
    lines.push_back(std::to_string(k) + ". " + ForcedWords(trial.placed[path[k]]) + ".");
  }
}

// The assumption and each forced step as a board shows them, each step
// linked from the latest placement it rests on.
void AddPath(EliminationStep& step, const Trial& trial, const std::vector<int>& path) {
  for (const int k : path) {
    const Forced& placed = trial.placed[k];
    const MarkedCandidate candidate{placed.cell, placed.digit, CandidateRole::Pattern};
    if (std::ranges::find(step.candidates, candidate) == step.candidates.end()) step.candidates.push_back(candidate);
    if (k == 0) continue;
    const int from = placed.causes.empty() ? 0 : std::max(0, *std::ranges::max_element(placed.causes));
    step.links.push_back({trial.placed[from].cell, trial.placed[from].digit, placed.cell, placed.digit, false});
  }
}

std::string StepCount(const std::vector<int>& counts) {
  std::vector<std::string> words;
  for (const int count : counts) words.push_back(std::to_string(count));
  const bool one = counts.size() == 1 && counts[0] == 1;
  return Fill(one ? Tr("Hints", "%1 step") : Tr("Hints", "%1 steps"), {JoinWords(words, "and")});
}

// A chain found, with the number of forced steps it shows and its kind, by
// which chains are compared: fewer steps first, then the kinds in order. It
// is worded only if it is the one told.
struct Found {
  int length;
  int kind;
  std::function<EliminationStep()> word;
};

void Keep(std::optional<Found>& best, Found found) {
  if (!best || std::pair(found.length, found.kind) < std::pair(best->length, best->kind)) best = std::move(found);
}

using Trials = std::map<std::pair<int, int>, Trial>;  // by (cell, digit)

Trials FollowEveryCandidate(const CandidateGrid& grid) {
  const auto places = PlacesPerUnit(grid);
  Trials trials;
  for (int cell = 0; cell < kCellCount; ++cell) {
    for (DigitMask rest = grid.candidates[cell]; rest != 0; rest &= rest - 1) {
      const int digit = std::countr_zero(rest) + 1;
      trials.emplace(std::pair{cell, digit}, Follow(grid, places, cell, digit));
    }
  }
  return trials;
}

EliminationStep Contradiction(const Trial& trial, const std::vector<int>& path) {
  const int cell = trial.placed[0].cell;
  const int digit = trial.placed[0].digit;
  const std::string d = std::to_string(digit);
  EliminationStep step{Technique::ForcingChain, {}, {}, DigitBit(digit), {cell}, {{cell, digit}},
                       Fill(Tr("Hints", "Forcing chain: if %1 were %2, the singles that follow (%3) would leave %4, "
                                        "so %1 cannot be %2"),
                            {CellName(cell), d, StepCount({static_cast<int>(path.size()) - 1}), trial.broken})};
  AddPath(step, trial, path);
  AddBranch(step.details, trial, path, true);
  step.details.push_back(Fill(Tr("Hints", "That leaves %1: so %2 cannot be %3."), {trial.broken, CellName(cell), d}));
  return step;
}

void FindContradictions(const CandidateGrid& grid, const Trials& trials, std::optional<Found>& best) {
  for (const auto& entry : trials) {
    const Trial& trial = entry.second;
    if (trial.broken.empty()) continue;
    std::vector<int> path = PathTo(trial, trial.brokenCauses);
    const int kind = std::popcount(grid.candidates[entry.first.first]) == 2 ? 0 : 3;
    Keep(best, {static_cast<int>(path.size()) - 1, kind,
                [&trial, path = std::move(path)] { return Contradiction(trial, path); }});
  }
}

// The choices one forcing chain starts from: a cell's candidates, or the
// places of a digit in a unit.
struct Branches {
  std::vector<std::pair<int, int>> candidates;  // (cell, digit)
  std::vector<int> cells;                       // where they lie, in index order
  int unit = -1;                                // the unit, for the places of a digit
};

// "from row 2, column 3 (5 or 8): whichever it holds".
std::string From(const CandidateGrid& grid, const Branches& branches) {
  if (branches.unit < 0) {
    const int cell = branches.cells[0];
    return Fill(Tr("Hints", "from %1 (%2): whichever it holds"),
                {CellName(cell), DigitList(grid.candidates[cell], "or")});
  }
  const std::string d = std::to_string(branches.candidates[0].second);
  return Fill(Tr("Hints", "from the places of %1 in %2 (%3): wherever %1 goes"),
              {d, UnitName(kUnits[branches.unit]), CellListWithin(kUnits[branches.unit], branches.cells)});
}

std::vector<Branches> CellBranches(const CandidateGrid& grid) {
  std::vector<Branches> all;
  for (int cell = 0; cell < kCellCount; ++cell) {
    const DigitMask options = grid.candidates[cell];
    if (grid.values[cell] != 0 || std::popcount(options) < 2) continue;
    Branches branches{{}, {cell}};
    for (DigitMask rest = options; rest != 0; rest &= rest - 1) {
      branches.candidates.push_back({cell, std::countr_zero(rest) + 1});
    }
    all.push_back(std::move(branches));
  }
  return all;
}

std::vector<Branches> UnitBranches(const CandidateGrid& grid) {
  std::vector<Branches> all;
  const std::array<CellSet, 10> byDigit = PlacesByDigit(grid);
  for (int unit = 0; unit < 27; ++unit) {
    for (int digit = 1; digit <= 9; ++digit) {
      const std::vector<int> places = CellsIn(UnitSet(unit) & byDigit[digit]);
      if (places.size() < 2) continue;
      Branches branches{{}, places, unit};
      for (const int cell : places) branches.candidates.push_back({cell, digit});
      all.push_back(std::move(branches));
    }
  }
  return all;
}

// What every branch does alike to one cell: places the same digit there
// (placed, nonzero) or takes the same digits away (gone).
struct Alike {
  DigitMask placed = kAllDigits;
  DigitMask gone = kAllDigits;
};

Alike AlikeAt(const CandidateGrid& grid, const Trials& trials, const Branches& branches, int cell) {
  Alike alike;
  for (const auto& candidate : branches.candidates) {
    const CandidateGrid& after = trials.at(candidate).grid;
    const int value = after.values[cell];
    alike.placed &= value != 0 ? DigitBit(value) : 0;
    alike.gone &= grid.candidates[cell] & ~(value != 0 ? DigitBit(value) : after.candidates[cell]);
  }
  return alike;
}

// The placements in a branch that put digit in cell, or else took the gone
// digits from it.
std::vector<int> ConclusionRoots(const Trial& trial, int cell, int digit, DigitMask gone) {
  if (digit != 0) {
    for (int k = 0; k < static_cast<int>(trial.placed.size()); ++k) {
      if (trial.placed[k].cell == cell) return {k};
    }
  }
  std::vector<int> roots;
  for (DigitMask rest = gone; rest != 0; rest &= rest - 1) {
    roots.push_back(trial.removedBy[cell][std::countr_zero(rest) + 1]);
  }
  return roots;
}

// Where every branch agrees: what it does to the target, and each branch's
// path there.
struct Verity {
  int target;
  int digit;       // placed there by every branch; 0 when they take gone away
  DigitMask gone;
  std::vector<std::vector<int>> paths;
};

// The step's sentence and its last line of details: what every branch does to the target.
void SayVerity(EliminationStep& step, const CandidateGrid& grid, const Branches& branches, const Verity& verity,
               const std::vector<int>& counts) {
  const std::string target = CellName(verity.target);
  const std::string cannot = DigitList(step.digits, "or");
  if (verity.digit != 0) {
    const std::string d = std::to_string(verity.digit);
    step.reason = Fill(Tr("Hints", "Forcing chain %1, the singles that follow (%2) put %3 in %4, so that cell cannot "
                                   "be %5"),
                       {From(grid, branches), StepCount(counts), d, target, cannot});
    step.details.push_back(Fill(Tr("Hints", "Either way %1 is %2, so it cannot be %3."), {target, d, cannot}));
  } else {
    step.reason = Fill(Tr("Hints", "Forcing chain %1, the singles that follow (%2) take %3 from %4"),
                       {From(grid, branches), StepCount(counts), DigitList(verity.gone, "and"), target});
    step.details.push_back(Fill(Tr("Hints", "Either way %1 cannot be %2."), {target, cannot}));
  }
}

EliminationStep VerityStep(const CandidateGrid& grid, const Trials& trials, const Branches& branches,
                           const Verity& verity) {
  const int target = verity.target;
  const DigitMask lost =
      verity.digit != 0 ? static_cast<DigitMask>(grid.candidates[target] & ~DigitBit(verity.digit)) : verity.gone;
  std::vector<Elimination> cleared;
  for (DigitMask rest = lost; rest != 0; rest &= rest - 1) cleared.push_back({target, std::countr_zero(rest) + 1});
  std::vector<int> pattern = branches.cells;
  pattern.push_back(target);
  EliminationStep step{Technique::ForcingChain, {}, {}, lost, pattern, cleared, {}};
  std::vector<int> counts;
  for (std::size_t k = 0; k < branches.candidates.size(); ++k) {
    const Trial& trial = trials.at(branches.candidates[k]);
    counts.push_back(static_cast<int>(verity.paths[k].size()) - 1);
    AddPath(step, trial, verity.paths[k]);
    AddBranch(step.details, trial, verity.paths[k], false);
  }
  SayVerity(step, grid, branches, verity, counts);
  return step;
}

// The chain from the branches to what they do alike to target, kept if it
// is the shortest so far.
void KeepVerity(const CandidateGrid& grid, const Trials& trials, const Branches& branches, Verity verity, int kind,
                std::optional<Found>& best) {
  int length = 0;
  for (const auto& candidate : branches.candidates) {
    const Trial& trial = trials.at(candidate);
    verity.paths.push_back(PathTo(trial, ConclusionRoots(trial, verity.target, verity.digit, verity.gone)));
    length += static_cast<int>(verity.paths.back().size()) - 1;
  }
  Keep(best, {length, kind, [&grid, &trials, &branches, verity = std::move(verity)] {
                return VerityStep(grid, trials, branches, verity);
              }});
}

void FindVerities(const CandidateGrid& grid, const Trials& trials, const std::vector<Branches>& groups,
                  std::optional<Found>& best) {
  for (const Branches& branches : groups) {
    bool broken = false;
    for (const auto& candidate : branches.candidates) broken = broken || !trials.at(candidate).broken.empty();
    if (broken) continue;
    for (int cell = 0; cell < kCellCount; ++cell) {
      if (grid.values[cell] != 0) continue;
      const Alike alike = AlikeAt(grid, trials, branches, cell);
      const int base = branches.unit < 0 ? 1 : 2;
      if (alike.placed != 0 && (grid.candidates[cell] & ~alike.placed) != 0) {
        KeepVerity(grid, trials, branches, {cell, std::countr_zero(alike.placed) + 1, 0, {}}, base, best);
      } else if (alike.placed == 0 && alike.gone != 0) {
        KeepVerity(grid, trials, branches, {cell, 0, alike.gone, {}}, base + 3, best);
      }
    }
  }
}

}  // namespace

std::optional<EliminationStep> FindForcingChain(const CandidateGrid& grid) {
  const Trials trials = FollowEveryCandidate(grid);
  const std::vector<Branches> cells = CellBranches(grid);
  const std::vector<Branches> units = UnitBranches(grid);
  std::optional<Found> best;
  FindContradictions(grid, trials, best);
  FindVerities(grid, trials, cells, best);
  FindVerities(grid, trials, units, best);
  if (!best) return std::nullopt;
  return best->word();
}

}  // namespace quilvane
