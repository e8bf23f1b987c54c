// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// GameClock: the time spent on the current puzzle, and what holds it still.

#include <cstdint>
#include <string>

namespace quilvane {

// Counts the time spent on the puzzle while nothing holds it. The window
// tells it what changes, with the time on a steady clock in milliseconds;
// the clock itself reads no time.
class GameClock {
 public:
  // Each holds the clock on its own; it runs when none does.
  enum class Hold : unsigned {
    Inactive = 1,  // the window is not the active one
    Search = 2,    // the computer is solving
    Paused = 4,    // the player paused
    Finished = 8,  // the puzzle is solved, or there is none
  };

  // Starts counting from `seconds` already spent (0 for a new puzzle, the
  // saved time for a resumed one). The holds stay as they are.
  void Restart(std::int64_t seconds, std::int64_t nowMs);
  void Set(Hold hold, bool on, std::int64_t nowMs);
  bool Holds(Hold hold) const { return (holds_ & static_cast<unsigned>(hold)) != 0; }
  bool Running() const { return holds_ == 0; }

  std::int64_t ElapsedMs(std::int64_t nowMs) const;
  std::int64_t Seconds(std::int64_t nowMs) const { return ElapsedMs(nowMs) / 1000; }

 private:
  std::int64_t ElapsedMsWhileRunning(std::int64_t nowMs) const;

  unsigned holds_ = static_cast<unsigned>(Hold::Finished);
  std::int64_t countedMs_ = 0;   // up to runningSinceMs_
  std::int64_t runningSinceMs_ = 0;
};

// "0:07", "12:34", "1:02:03": minutes and seconds, hours once there are any.
std::string ClockText(std::int64_t seconds);

}  // namespace quilvane
