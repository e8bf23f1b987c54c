// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The game clock's rules: what it counts and how its time reads.

#include "game/game_clock.h"

#include <algorithm>
#include <cstdio>

namespace quilvane {

void GameClock::Restart(std::int64_t seconds, std::int64_t nowMs) {
  countedMs_ = std::max<std::int64_t>(seconds, 0) * 1000;
  runningSinceMs_ = nowMs;
}

void GameClock::Set(Hold hold, bool on, std::int64_t nowMs) {
  const bool wasRunning = Running();
  const unsigned bit = static_cast<unsigned>(hold);
  holds_ = on ? (holds_ | bit) : (holds_ & ~bit);
  if (wasRunning && !Running()) countedMs_ = ElapsedMsWhileRunning(nowMs);
  if (!wasRunning && Running()) runningSinceMs_ = nowMs;
}

std::int64_t GameClock::ElapsedMs(std::int64_t nowMs) const {
  return Running() ? ElapsedMsWhileRunning(nowMs) : countedMs_;
}

std::int64_t GameClock::ElapsedMsWhileRunning(std::int64_t nowMs) const {
  // A steady clock never runs back; a wrong caller must not make time negative.
  return countedMs_ + std::max<std::int64_t>(nowMs - runningSinceMs_, 0);
}

std::string ClockText(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  const long long hours = seconds / 3600, minutes = seconds / 60 % 60, rest = seconds % 60;
  char text[32];
  if (hours > 0) {
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", hours, minutes, rest);
  } else {
    std::snprintf(text, sizeof text, "%lld:%02lld", minutes, rest);
  }
  return text;
}

}  // namespace quilvane
