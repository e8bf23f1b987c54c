// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// How many steps each batch of the search may take, and how long the screen shows it.

#include "search/search_pace.h"

#include <algorithm>
#include <cmath>

namespace quilvane {
namespace {

// Gradual: the rate starts at kStartRate steps a second and grows e-fold
// every kGrowthSeconds, so a newspaper puzzle's search (some 50,000 steps) is
// seen for about two seconds; after kRampSeconds it goes at full speed, so a
// long search ends at most that much later than at full speed.
constexpr double kStartRate = 10.0;
constexpr double kGrowthSeconds = 0.2;
constexpr double kRampSeconds = 2.5;

constexpr PaceBatch kFullSpeed{PaceBatch::kUnlimited, 0.0};

}  // namespace

PaceBatch NextBatch(SearchSpeed speed, double seconds, double frameSeconds) {
  switch (speed) {
    case SearchSpeed::WatchEveryTry:
      return {1, frameSeconds};
    case SearchSpeed::Gradual: {
      if (seconds >= kRampSeconds) return kFullSpeed;
      const double rate = kStartRate * std::exp(std::max(seconds, 0.0) / kGrowthSeconds);
      const auto steps = static_cast<std::int64_t>(rate * frameSeconds);
      return {std::max<std::int64_t>(steps, 1), std::max(frameSeconds, 1.0 / rate)};
    }
    case SearchSpeed::FullSpeed:
      break;
  }
  return kFullSpeed;
}

}  // namespace quilvane
