// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// ClockLabel: the player's board's clock, the time spent on the puzzle.

#include <QLabel>
#include <QTimer>

namespace quilvane {

class GameTime;

// Shows the game time as "Time 12:34" and keeps it current while shown;
// while paused it shows "Paused" instead of the numbers.
class ClockLabel : public QLabel {
  Q_OBJECT

 public:
  ClockLabel(const GameTime& time, QWidget* parent);
  // Shows the time now, not at the next tick (after a new puzzle or a pause).
  void Refresh();

 protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  const GameTime& time_;
  QTimer tick_;
};

}  // namespace quilvane
