// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// A puzzle's rating by the hardest technique the hints need to solve it.

#include <array>
#include <optional>
#include <string>

#include "cells/digit_grid.h"
#include "hints/technique.h"

namespace quilvane {

struct PuzzleRating {
  // The level of the hardest technique used; Easy when singles were enough.
  // Expert when the techniques got stuck (beyondHints).
  Level level = Level::Easy;
  // The techniques got stuck: the puzzle needs a guess, or a technique the
  // hints do not know.
  bool beyondHints = false;
  // The hardest technique used; nothing when singles were enough, and when
  // the techniques got stuck.
  std::optional<Technique> hardest;
  // How many steps of each technique the walk took.
  std::array<int, kTechniqueCount> uses{};
};

// Solves the puzzle the way the hints do, keeping each step's eliminations,
// and notes the hardest technique. Nothing unless the puzzle has exactly
// one solution.
std::optional<PuzzleRating> RateByHints(const DigitGrid& puzzle);

// The same walk on a puzzle the caller knows to have one solution, trying
// no technique past `ceiling`: beyondHints when those get stuck. For makers
// of puzzles, who rate many and want no harder technique anyway.
PuzzleRating RateWithin(const DigitGrid& puzzle, Technique ceiling);

// "Easy: singles are enough", "Hard: needs an X-Wing", "Beyond the hints:
// needs a guess".
std::string RatingText(const PuzzleRating& rating);

}  // namespace quilvane
