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
  Difficulty difficulty = Difficulty::Easy;
  // The hardest technique used; nothing when singles were enough, and when
  // the techniques got stuck (difficulty BeyondHints).
  std::optional<Technique> hardest;
  // How many steps of each technique the walk took.
  std::array<int, kTechniqueCount> uses{};
};

// Solves the puzzle the way the hints do, keeping each step's eliminations,
// and notes the hardest technique. Nothing unless the puzzle has exactly
// one solution.
std::optional<PuzzleRating> RateByHints(const DigitGrid& puzzle);

// "Easy: singles are enough", "Hard: needs an X-Wing", "Beyond the hints:
// needs a guess".
std::string RatingText(const PuzzleRating& rating);

}  // namespace quilvane
