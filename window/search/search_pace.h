// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The pace of the watched search at each speed.

#include <cstdint>
#include <limits>

namespace quilvane {

// How fast the window lets COMPUTER SOLUTION go, so that the user sees it.
enum class SearchSpeed {
  WatchEveryTry,  // one step a frame: every try stays on screen
  Gradual,        // slow enough to follow at first, full speed within seconds
  FullSpeed,      // as fast as the search goes; the screen shows the latest tries
};

// The search runs in batches of steps. After a batch that wrote something,
// the window shows the grid and waits before the next batch; a batch that
// only moved over givens has nothing to show and goes straight on.
struct PaceBatch {
  static constexpr std::int64_t kUnlimited = std::numeric_limits<std::int64_t>::max();
  std::int64_t steps;  // at least 1
  double waitSeconds;  // from showing the grid to the next batch
};

// The batch a speed allows `seconds` into a search, on a screen that shows a
// frame every frameSeconds.
PaceBatch NextBatch(SearchSpeed speed, double seconds, double frameSeconds);

}  // namespace quilvane
