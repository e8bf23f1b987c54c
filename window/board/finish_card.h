// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// FinishCard: the small card the player's board shows over the grid when a game is won.

#include <QFrame>
#include <cstdint>
#include <optional>

#include "game/game.h"

class QLabel;
class QPushButton;

namespace quilvane {

// What the card tells of the game just ended.
struct Finish {
  std::int64_t seconds = 0;
  std::optional<Level> level;  // of a new puzzle from the Puzzle menu
  bool helped = false;
  std::optional<std::int64_t> bestSeconds;  // the level's best, this game counted
  bool newBest = false;
};

// The time, the level, the best time for the level, whether help was used,
// and New Puzzle at the same level; Close or Escape puts it away, and so
// does any new game.
class FinishCard : public QFrame {
  Q_OBJECT

 public:
  explicit FinishCard(QWidget* board);
  void Show(const Finish& finish);

 signals:
  void newPuzzleAsked(quilvane::Level level);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Centre();

  QLabel* lines_;
  QPushButton* newPuzzle_;
  Level level_ = Level::Medium;
};

}  // namespace quilvane
