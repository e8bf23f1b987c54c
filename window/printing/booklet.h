// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// A booklet: numbered, titled puzzles in pages of 1, 2, 4 or 6, and their
// solutions after them, ready to paint on paper.

#include <QString>
#include <array>
#include <optional>
#include <span>
#include <vector>

#include "game/game.h"
#include "generating/puzzle_generator.h"

namespace quilvane {

inline constexpr std::array<int, 4> kPerPageChoices{1, 2, 4, 6};
// Solutions are for checking, not for writing in: as many to a page as fit.
inline constexpr int kSolutionsPerPage = 6;
inline constexpr int kMostPuzzles = 100;

bool IsPerPageChoice(int perPage);

// A grid as it is printed, under its title.
struct TitledGrid {
  QString title;
  PuzzleCells cells;
};

struct Booklet {
  std::vector<TitledGrid> puzzles;
  std::vector<TitledGrid> solutions;  // empty when none are printed
  int perPage = 1;
};

// One page: its grids, and how many a page of its kind holds.
struct BookletPage {
  std::span<const TitledGrid> grids;
  int perPage = 1;
};
std::vector<BookletPage> PagesOf(const Booklet& booklet);

// A puzzle as a booklet numbers it: its number finds its solution again.
struct NumberedPuzzle {
  int number = 0;
  std::optional<Level> level;  // nothing when it is not known
  DigitGrid givens{};
  std::optional<DigitGrid> solution;  // nothing when it has not exactly one
};

// "Puzzle 7 · Hard" and "Solution 7 · Hard"; without a level, "Puzzle 7".
QString PuzzleTitle(int number, std::optional<Level> level);
QString SolutionTitle(int number, std::optional<Level> level);

// The givens as givens, the rest of the solution as numbers written in.
PuzzleCells SolutionCells(const DigitGrid& givens, const DigitGrid& solution);

// The puzzles in order; with solutions, those that have one, after them.
Booklet BookletOf(const std::vector<NumberedPuzzle>& puzzles, int perPage, bool solutions);

}  // namespace quilvane
