// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Builds a hint from the simplest technique that leads to a placement.

#include "hints/technique_hint.h"

#include <algorithm>
#include <string>

#include "cells/candidates.h"
#include "hints/eliminations.h"
#include "hints/hint_wording.h"
#include "hints/singles.h"
#include "hints/technique_list.h"

namespace quilvane {
namespace {

// A single said alone gets its reason; after an elimination the elimination
// is the reason.
std::string SingleClause(const Single& single, bool alone) {
  const std::string digit = std::to_string(single.digit);
  if (single.hidden) {
    return digit + " can only go in " + CellName(single.cell) + " within " + UnitName(single.unit) +
           " (hidden single)";
  }
  return CellName(single.cell) + " can only be " + digit +
         (alone ? ": every other number is in its row, column or box" : "") + " (naked single)";
}

std::vector<int> ClearedCells(const EliminationStep& step) {
  std::vector<int> cells;
  for (const Elimination& gone : step.cleared) {
    if (cells.empty() || cells.back() != gone.cell) cells.push_back(gone.cell);
  }
  return cells;
}

DigitMask ClearedDigits(const EliminationStep& step) {
  DigitMask digits = 0;
  for (const Elimination& gone : step.cleared) digits |= DigitBit(gone.digit);
  return digits;
}

std::string StepClause(const EliminationStep& step) {
  const std::string in = "in " + UnitName(step.unit) + ", ";
  const std::string cleared = CellList(ClearedCells(step));
  const std::string digit = DigitList(step.digits, "or");
  switch (step.technique) {
    case Technique::Pointing:
      return in + digit + " lies only in " + UnitName(step.other) + ", so " + cleared + " cannot be " + digit +
             (step.pattern.size() == 2 ? " (pointing pair)" : " (pointing triple)");
    case Technique::BoxLine:
      return in + digit + " lies only in " + UnitName(step.other) + ", so " + cleared + " cannot be " + digit +
             " (box-line reduction)";
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad:
      return in + CellListWithin(step.unit, step.pattern) + " can only be " + digit + ", so " +
             CellListWithin(step.unit, ClearedCells(step)) + " cannot be " + digit + " (" +
             TechniqueName(step.technique) + ")";
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad:
      return in + DigitList(step.digits, "and") + " can only go in " + CellListWithin(step.unit, step.pattern) +
             ", so those cells cannot be " + DigitList(ClearedDigits(step), "or") + " (" +
             TechniqueName(step.technique) + ")";
    default: return step.reason;
  }
}

std::vector<int> SortedUnique(std::vector<int> cells) {
  std::ranges::sort(cells);
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

Hint SingleHint(const Single& single) {
  return {Capitalized(SingleClause(single, true)), {single.cell}, Placement{single.cell, single.digit}, {}, {}, {}, false, {}};
}

// used: the techniques of every elimination applied, the named one first.
Hint StepHint(const EliminationStep& step, std::vector<Technique> used, const Single& single) {
  const int more = static_cast<int>(used.size()) - 1;
  std::string text = Capitalized(StepClause(step));
  if (more == 0) {
    text += "; then ";
  } else {
    text += "; after " + std::to_string(more) + (more == 1 ? " more elimination, " : " more eliminations, ");
  }
  text += SingleClause(single, false);
  std::vector<int> cells = step.pattern;
  cells.push_back(single.cell);
  const std::vector<int> losing = SortedUnique(ClearedCells(step));
  cells.insert(cells.end(), losing.begin(), losing.end());
  return {text, SortedUnique(cells), Placement{single.cell, single.digit}, step.cleared, step.pattern, losing,
          ReadsInOrder(step.technique), std::move(used)};
}

// The basic four's steps, or else the first step of the techniques past them.
std::vector<EliminationStep> NextSteps(const CandidateGrid& grid, const TechniqueContext& context) {
  std::vector<EliminationStep> steps = FindEliminations(grid);
  if (steps.empty()) {
    if (std::optional<EliminationStep> step = FindAdvancedStep(grid, context)) steps.push_back(std::move(*step));
  }
  return steps;
}

// Nothing is remembered between hints, so an elimination alone would be
// given again and again: eliminations are applied here until a single
// appears. Each round prefers the simplest step that leads straight to a
// single, and otherwise applies the simplest one and looks again. Every step
// removes a candidate, so the rounds end.
std::optional<Hint> EliminationHint(CandidateGrid grid, const TechniqueContext& context) {
  std::optional<EliminationStep> first;
  std::vector<Technique> used;
  for (;;) {
    const std::vector<EliminationStep> steps = NextSteps(grid, context);
    if (steps.empty()) return std::nullopt;
    for (const EliminationStep& step : steps) {
      CandidateGrid after = grid;
      ApplyElimination(after, step);
      if (HasDeadCell(after)) return std::nullopt;
      if (const std::optional<Single> single = FindSingle(after)) {
        used.push_back(step.technique);
        return StepHint(first ? *first : step, std::move(used), *single);
      }
    }
    ApplyElimination(grid, steps.front());
    used.push_back(steps.front().technique);
    if (!first) first = steps.front();
  }
}

}  // namespace

std::string StepText(const EliminationStep& step) { return Capitalized(StepClause(step)); }

std::optional<Hint> FindTechniqueHint(const std::array<int, kCellCount>& values, const TechniqueContext& context) {
  const std::optional<CandidateGrid> grid = CandidatesOf(values);
  if (!grid || HasDeadCell(*grid)) return std::nullopt;
  if (const std::optional<Single> single = FindSingle(*grid)) return SingleHint(*single);
  return EliminationHint(*grid, context);
}

}  // namespace quilvane
