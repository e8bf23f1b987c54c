// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// GameTime: the game clock on the window's steady clock.

#include <QElapsedTimer>

#include "game/game_clock.h"

namespace quilvane {

// The game clock's rules (GameClock) fed with the time of a steady clock.
class GameTime {
 public:
  using Hold = GameClock::Hold;

  GameTime() { steady_.start(); }

  void Restart(std::int64_t seconds) { clock_.Restart(seconds, steady_.elapsed()); }
  void Set(Hold hold, bool on) { clock_.Set(hold, on, steady_.elapsed()); }
  bool Holds(Hold hold) const { return clock_.Holds(hold); }
  std::int64_t Seconds() const { return clock_.Seconds(steady_.elapsed()); }

 private:
  GameClock clock_;
  QElapsedTimer steady_;
};

}  // namespace quilvane
