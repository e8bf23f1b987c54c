// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// FindHint: judges the puzzle, the player's entries and marks, then asks the techniques.

#include "hints/hint.h"

#include <bit>
#include <mutex>
#include <tuple>

#include "cells/candidates.h"
#include "cells/puzzle_givens.h"
#include "cells/units.h"
#include "hints/hint_wording.h"
#include "hints/mark_checks.h"
#include "hints/technique_hint.h"
#include "hints/technique_list.h"
#include "solving/solution_count.h"
#include "solving/solution_count_sentence.h"
#include "text/translation.h"

namespace quilvane {
namespace {

constexpr const char* kNoSureHint = QUILVANE_TR_NOOP("Hints", ", so no hint can be sure");
constexpr int kNotAGiven = 1 << 20;  // beyond any 16-bit reading
constexpr const char* kComplete = QUILVANE_TR_NOOP("Hints", "The grid is complete: every number is right");

CellSet GivenCells(const HintGrid& grid) {
  CellSet filled = grid.given;
  for (int index = 0; index < kCellCount; ++index) filled[index] = filled[index] || grid.values[index] != 0;
  return PuzzleCellsOf(grid.given, filled);
}

// Givens outside 1..9 (a locked cell reading 0 included: it can never hold
// the digit a solution needs there) or repeating another given.
std::vector<int> BrokenGivens(const HintGrid& grid) {
  const CellSet givens = GivenCells(grid);
  std::vector<int> broken;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (!givens[cell]) continue;
    const int value = grid.values[cell];
    // Peers that are not givens read as a value no cell can hold.
    const bool repeats =
        RepeatsAmongPeers(cell, [&](int other) { return givens[other] ? grid.values[other] : kNotAGiven; });
    if (value < 1 || value > 9 || repeats) broken.push_back(cell);
  }
  return broken;
}

DigitGrid PuzzleOf(const HintGrid& grid) {
  const CellSet givens = GivenCells(grid);
  DigitGrid puzzle{};
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (givens[cell]) puzzle[cell] = static_cast<std::uint8_t>(grid.values[cell]);
  }
  return puzzle;
}

std::optional<Hint> FirstWrongEntry(const HintGrid& grid, const DigitGrid& solution) {
  const CellSet givens = GivenCells(grid);
  for (int cell = 0; cell < kCellCount; ++cell) {
    const int value = grid.values[cell];
    if (givens[cell] || value == 0 || value == solution[cell]) continue;
    Hint hint;
    hint.text = Fill(Tr("Hints", "%1 holds %2, but the solution has %3 there"),
                     {Capitalized(CellName(cell)), std::to_string(value), std::to_string(solution[cell])});
    hint.highlight = {cell};
    hint.placement = Placement{cell, solution[cell]};
    hint.reveals = true;
    return hint;
  }
  return std::nullopt;
}

bool IsComplete(const HintGrid& grid) {
  for (const int value : grid.values) {
    if (value == 0) return false;
  }
  return true;
}

// The techniques are stuck: the solution's digit for the empty cell with the
// fewest candidates, the cell a player would otherwise have to guess at.
Hint SolutionHint(const CandidateGrid& candidates, const DigitGrid& solution) {
  int best = -1;
  for (int cell = 0; cell < kCellCount; ++cell) {
    if (candidates.values[cell] != 0) continue;
    if (best < 0 || std::popcount(candidates.candidates[cell]) < std::popcount(candidates.candidates[best])) {
      best = cell;
    }
  }
  Hint hint;
  hint.text = Fill(Tr("Hints", "No simple step is left: %1 is %2"), {CellName(best), std::to_string(solution[best])});
  hint.highlight = {best};
  hint.placement = Placement{best, solution[best]};
  hint.reveals = true;
  return hint;
}

Hint TextHint(std::string text, std::vector<int> highlight) {
  Hint hint;
  hint.text = std::move(text);
  hint.highlight = std::move(highlight);
  return hint;
}

// Without marks a player sees singles only: past them the hint names the
// technique that comes next and offers to fill the marks in.
Hint UnmarkedHint(const Hint& step) {
  if (step.placement) return step;
  Hint hint = TextHint(Fill(Tr("Hints", "No single is left: the next step needs %1; fill in the marks (Edit > Fill "
                                      "In All Marks) to see it"),
                            {TechniqueWithArticle(step.steps.front())}),
                       {});
  hint.steps = step.steps;
  hint.offersMarks = true;
  return hint;
}

// On a grid whose entries all agree with the solution: what is wrong with
// the marks, else the simplest step on them; or, with no marks at all, a
// single or the offer to fill them in.
std::optional<Hint> StepHint(const HintGrid& grid, const DigitGrid& solution) {
  const TechniqueContext context{.unique = true};
  if (!grid.hasMarks) {
    const std::optional<Hint> step = FindTechniqueHint(grid.values, context);
    return step ? std::optional(UnmarkedHint(*step)) : std::nullopt;
  }
  if (std::optional<Hint> missing = MissingMarkHint(grid, solution)) return missing;
  if (std::optional<Hint> leftover = LeftoverMarkHint(grid)) return leftover;
  return FindStepHint(MarkedCandidates(grid), MarkedCells(grid), context);
}

// A player asks for hint after hint on the same puzzle: its count and
// solution are kept for the last puzzle seen, so a walk counts once.
SolutionCount CountOnce(const DigitGrid& puzzle, DigitGrid& solution) {
  static std::mutex mutex;
  static std::optional<std::tuple<DigitGrid, SolutionCount, DigitGrid>> last;
  const std::lock_guard lock(mutex);
  if (!last || std::get<0>(*last) != puzzle) {
    DigitGrid found{};
    const SolutionCount count = CountSolutions(puzzle, &found);
    last.emplace(puzzle, count, found);
  }
  solution = std::get<2>(*last);
  return std::get<1>(*last);
}

}  // namespace

Hint FindHint(const HintGrid& grid) {
  const std::string none = SolutionCountSentence(SolutionCount::None);
  if (std::vector<int> broken = BrokenGivens(grid); !broken.empty()) return TextHint(none, broken);
  DigitGrid solution{};
  switch (CountOnce(PuzzleOf(grid), solution)) {
    case SolutionCount::None: return TextHint(none, {});
    case SolutionCount::Many: return TextHint(SolutionCountSentence(SolutionCount::Many) + Tr("Hints", kNoSureHint), {});
    case SolutionCount::One: break;
  }
  if (std::optional<Hint> wrong = FirstWrongEntry(grid, solution)) return *wrong;
  if (IsComplete(grid)) return TextHint(Tr("Hints", kComplete), {});
  // Every entry now agrees with the solution, so the grid as it stands is
  // sound and, like the puzzle, has one solution; once no mark lacks its
  // cell's digit, so are the candidates the marks make.
  if (std::optional<Hint> step = StepHint(grid, solution)) return *step;
  return SolutionHint(grid.hasMarks ? MarkedCandidates(grid) : CandidatesOf(grid.values).value(), solution);
}

}  // namespace quilvane
