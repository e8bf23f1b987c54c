// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// ClockLabel: the player's board's clock, the time spent on the puzzle.

#include <QLabel>
#include <QTimer>

#include "game/game.h"

namespace quilvane {

// Shows the game's time as "Time 12:34" and keeps it current while shown;
// while paused it shows "Paused" instead of the numbers.
class ClockLabel : public QLabel, public GameObserver {
  Q_OBJECT

 public:
  ClockLabel(const Game& game, QWidget* parent);
  ~ClockLabel() override;
  // Shows the time now, not at the next tick.
  void Refresh();
  // A new puzzle, a pause or an ending shows at once.
  void GameChanged(GameChanges changes) override;

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  const Game& game_;
  QTimer tick_;
};

}  // namespace quilvane
