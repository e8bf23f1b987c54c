// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Rates a puzzle by walking it with the hints' techniques.

#include "hints/rating.h"

#include "cells/candidates.h"
#include "hints/eliminations.h"
#include "hints/singles.h"
#include "hints/step_building.h"
#include "hints/technique_list.h"
#include "solving/solution_count.h"
#include "text/translation.h"

namespace quilvane {
namespace {

// Basic eliminations come first. If the first one is past the ceiling, the result is nothing and
// the advanced search is not tried. Otherwise the advanced search runs with unique set and the
// same ceiling. Comparisons follow the order of the Technique enum.
std::optional<EliminationStep> NextStep(const CandidateGrid& grid, Technique ceiling) {
  std::vector<EliminationStep> basic = FindEliminations(grid);
  if (!basic.empty()) {
    if (basic.front().technique > ceiling) return std::nullopt;
    return std::move(basic.front());
  }
  return FindAdvancedStep(grid, {.unique = true, .ceiling = ceiling});
}

// Singles never come here, so uses counts only elimination steps; hardest keeps the largest
// technique in enum order.
void Note(PuzzleRating& rating, Technique technique) {
  ++rating.uses[static_cast<int>(technique)];
  if (!rating.hardest || technique > *rating.hardest) rating.hardest = technique;
}

}  // namespace

std::optional<PuzzleRating> RateByHints(const DigitGrid& puzzle) {
  if (CountSolutions(puzzle) != SolutionCount::One) return std::nullopt;
  return RateWithin(puzzle, Technique::ForcingChain);
}

PuzzleRating RateWithin(const DigitGrid& puzzle, Technique ceiling) {
  std::array<int, kCellCount> values{};
  for (int cell = 0; cell < kCellCount; ++cell) values[cell] = puzzle[cell];
  // value() throws if CandidatesOf gives nothing for the puzzle's digits.
  CandidateGrid grid = CandidatesOf(values).value();
  PuzzleRating rating;
  for (;;) {
    // Singles are placed before any other technique and are never counted, so a puzzle that
    // singles alone solve stays Easy with no hardest.
    if (const std::optional<Single> single = FindSingle(grid)) {
      PlaceDigit(grid, single->cell, single->digit);
      continue;
    }
    // Checked after the singles, so the placement that fills the last cell ends the loop.
    if (!HasEmptyCell(grid)) break;
    const std::optional<EliminationStep> step = NextStep(grid, ceiling);
    if (!step) {
      // uses keeps the counts gathered so far even though hardest is cleared.
      rating.level = Level::Expert;
      rating.beyondHints = true;
      rating.hardest.reset();
      return rating;
    }
    Note(rating, step->technique);
    // The walk moves on only when the step removes at least one candidate; a step that removes
    // none would be found again.
    RemoveCandidates(grid, step->cleared);
  }
  rating.level = rating.hardest ? LevelOf(*rating.hardest) : Level::Easy;
  return rating;
}

std::string RatingText(const PuzzleRating& rating) {
  if (rating.beyondHints) return Tr("Hints", "Beyond the hints: needs a guess");
  // The level's name is translated in the "Levels" context. The temporary string lives until the
  // end of this statement, so c_str() is still valid inside Tr.
  const std::string level = Tr("Levels", std::string(LevelName(rating.level)).c_str());
  if (!rating.hardest) return Fill(Tr("Hints", "%1: singles are enough"), {level});
  return Fill(Tr("Hints", "%1: needs %2"), {level, TechniqueWithArticle(*rating.hardest)});
}

}  // namespace quilvane
