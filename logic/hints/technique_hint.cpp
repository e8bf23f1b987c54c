// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Builds a hint from the simplest step the techniques find.

#include "hints/technique_hint.h"

#include <algorithm>
#include <string>

#include "hints/eliminations.h"
#include "hints/hint_wording.h"
#include "hints/singles.h"
#include "hints/step_building.h"
#include "hints/technique_list.h"
#include "text/translation.h"

namespace quilvane {
namespace {

// A hidden single names its unit and the one cell there. A naked single's wording depends on
// marked: a cell holding the player's marks is said to have no other mark, while any other cell is
// said to see every other number.
std::string SingleText(const Single& single, bool marked) {
  const std::string digit = std::to_string(single.digit);
  if (single.hidden) {
    return Fill(Tr("Hints", "In %1, %2 can only go in %3 (hidden single)"),
                {UnitName(single.unit), TheDigits(DigitBit(single.digit)), CellListWithin(single.unit, {single.cell})});
  }
  return Fill(marked ? Tr("Hints", "%1 can only be %2: it has no other mark (naked single)")
                     : Tr("Hints", "%1 can only be %2: every other number is in its row, column or box (naked single)"),
              {Capitalized(CellName(single.cell)), digit});
}

// Folds every removed digit into one mask, so a digit cleared from several cells appears once.
DigitMask ClearedDigits(const EliminationStep& step) {
  DigitMask digits = 0;
  for (const Elimination& gone : step.cleared) digits |= DigitBit(gone.digit);
  return digits;
}

// "In box 5, the cells row 4, column 5; ..." but "In row 1, columns 7 and 8".
std::string CellsWithin(Unit unit, const std::vector<int>& cells) {
  const std::string within = CellListWithin(unit, cells);
  // Only a box gets the "the cells" lead-in; rows and columns read the list as it comes.
  return unit.kind == UnitKind::Box ? Fill(Tr("Hints", "the cells %1"), {within}) : within;
}

// Only the three naked techniques take the first wording; any other technique reaching here takes
// the hidden wording. In the naked wording the losing cells cannot be step.digits. In the hidden
// wording the pattern cells lose the cleared digits, which are the digits other than step.digits.
std::string SubsetClause(const EliminationStep& step) {
  const std::string unit = UnitName(step.unit);
  const std::string name = TechniqueName(step.technique);
  const bool naked = step.technique == Technique::NakedPair || step.technique == Technique::NakedTriple ||
                     step.technique == Technique::NakedQuad;
  if (naked) {
    return Fill(Tr("Hints", "In %1, %2 can only be %3, so %4 cannot be %3 (%5)"),
                {unit, CellsWithin(step.unit, step.pattern), DigitList(step.digits, "or"),
                 CellListWithin(step.unit, LosingCells(step.cleared)), name});
  }
  return Fill(Tr("Hints", "In %1, %2 can only go in %3, so those cells cannot be %4 (%5)"),
              {unit, TheDigits(step.digits), CellListWithin(step.unit, step.pattern),
               DigitList(ClearedDigits(step), "or"), name});
}

std::string StepClause(const EliminationStep& step) {
  const std::string cleared = CellList(LosingCells(step.cleared));
  const std::string digit = DigitList(step.digits, "or");
  switch (step.technique) {
    case Technique::Pointing:
    case Technique::BoxLine:
      // A pointing step's pattern of exactly two cells is called a pair; any other size is called
      // a triple.
      return Fill(Tr("Hints", "In %1, %2 can only go in %3, so %4 cannot be %5 (%6)"),
                  {UnitName(step.unit), TheDigits(step.digits), UnitName(step.other), cleared, digit,
                   step.technique == Technique::BoxLine ? Tr("Hints", "box-line reduction")
                   : step.pattern.size() == 2           ? Tr("Hints", "pointing pair")
                                                        : Tr("Hints", "pointing triple")});
    case Technique::NakedPair:
    case Technique::NakedTriple:
    case Technique::NakedQuad:
    case Technique::HiddenPair:
    case Technique::HiddenTriple:
    case Technique::HiddenQuad: return SubsetClause(step);
    // Every technique past the subsets is worded by the reason its finder built.
    default: return step.reason;
  }
}

std::vector<int> SortedUnique(std::vector<int> cells) {
  // std::unique drops only adjacent repeats, hence the sort first. A cell may sit in both the
  // pattern and the losing cells.
  std::ranges::sort(cells);
  cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
  return cells;
}

Hint SingleHint(const Single& single, bool marked) {
  Hint hint;
  hint.text = SingleText(single, marked);
  hint.highlight = {single.cell};
  // A single places a digit and removes nothing, so eliminations stay empty.
  hint.placement = Placement{single.cell, single.digit};
  hint.candidates = {{single.cell, single.digit, CandidateRole::Pattern}};
  return hint;
}

Hint StepHint(const EliminationStep& step) {
  Hint hint;
  hint.text = Capitalized(StepClause(step));
  hint.losing = LosingCells(step.cleared);
  std::vector<int> cells = step.pattern;
  cells.insert(cells.end(), hint.losing.begin(), hint.losing.end());
  // The highlight is the pattern plus the losing cells, sorted, with repeats dropped. hint.pattern
  // keeps the finder's order, which ReadsInOrder techniques read cell after cell.
  hint.highlight = SortedUnique(std::move(cells));
  hint.eliminations = step.cleared;
  hint.pattern = step.pattern;
  hint.ordered = ReadsInOrder(step.technique);
  hint.steps = {step.technique};
  hint.candidates = step.candidates;
  hint.links = step.links;
  hint.details = step.details;
  return hint;
}

// The basic four's steps, or else the first step of the techniques past them.
std::vector<EliminationStep> NextSteps(const CandidateGrid& grid, const TechniqueContext& context) {
  std::vector<EliminationStep> steps = FindEliminations(grid);
  if (steps.empty()) {
    // The techniques past the basic four are searched only when those four find nothing, and then
    // give at most one step.
    if (std::optional<EliminationStep> step = FindAdvancedStep(grid, context)) steps.push_back(std::move(*step));
  }
  return steps;
}

// Among the steps of the simplest technique found, one after which a single
// shows, so the next hint places a digit; otherwise the first.
const EliminationStep& SimplestStep(const CandidateGrid& grid, const std::vector<EliminationStep>& steps) {
  // Only the leading run of steps sharing the first step's technique is tried. With two pointing
  // steps followed by a naked pair, for example, only the two pointing steps are tried. Each is
  // applied to a copy of the grid, so the caller's grid stays as it was.
  for (const EliminationStep& step : steps) {
    if (step.technique != steps.front().technique) break;
    CandidateGrid after = grid;
    ApplyElimination(after, step);
    if (FindSingle(after)) return step;
  }
  return steps.front();
}

}  // namespace

std::string StepText(const EliminationStep& step) { return Capitalized(StepClause(step)); }

std::optional<Hint> FindStepHint(const CandidateGrid& grid, const CellSet& marked, const TechniqueContext& context) {
  // A cell with no candidate left yields no hint, before any single or step is looked for.
  if (HasDeadCell(grid)) return std::nullopt;
  // Singles come before every elimination. The cell's marked flag picks the naked single's
  // wording.
  if (const std::optional<Single> single = FindSingle(grid)) return SingleHint(*single, marked[single->cell]);
  const std::vector<EliminationStep> steps = NextSteps(grid, context);
  if (steps.empty()) return std::nullopt;
  return StepHint(SimplestStep(grid, steps));
}

std::optional<Hint> FindTechniqueHint(const std::array<int, kCellCount>& values, const TechniqueContext& context) {
  const std::optional<CandidateGrid> grid = CandidatesOf(values);
  if (!grid) return std::nullopt;
  // The set of marked cells is empty, so a naked single is always worded with the "every other
  // number" text.
  return FindStepHint(*grid, {}, context);
}

}  // namespace quilvane
