// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Runs a search in the real window at one speed and measures what a person would see.

#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

#include "puzzles.h"

// One COMPUTER SOLUTION in the real window at a chosen speed, watched.
namespace quilvane::bench {

struct VisualRun {
  double seconds = 0;
  double rate = 0;  // steps/s
  std::size_t frames = 0;
  double longestFrameGapMs = 0;  // from the click to the first frame and from the last to the end included
  std::size_t grids = 0;         // different grids shown
  std::size_t turns = 0;
  double longestTurnGapMs = 0;
  std::uint64_t paints = 0;
  std::size_t clicksPosted = 0;
  std::vector<double> clickLatenciesMs;

  double framesPerSecond() const { return static_cast<double>(frames) / seconds; }
  double worstClickMs() const;
};

// Types the puzzle into a fresh window, validates it, chooses the speed
// ("Full Speed", "Gradual", "Watch Every Try") and clicks COMPUTER SOLUTION.
// Nothing, after saying why, when a step fails or the search ends on another
// grid than the table's result.
std::optional<VisualRun> RunVisual(const Puzzle& puzzle, const QString& speed);

}  // namespace quilvane::bench
