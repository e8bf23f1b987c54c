// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// SearchRunner: COMPUTER SOLUTION as the window shows it.

#include <QElapsedTimer>
#include <cstdint>

#include "game/game.h"
#include "search/search_pace.h"

class QWidget;

namespace quilvane {

class StatusLine;

// Runs the game's COMPUTER SOLUTION as the window shows it: at the speed the
// user chose, with turns for the event loop, and with its progress and its
// end in the status line. Commands chosen during a search run inside its
// turns; the game stops the search for one that changes the grid.
class SearchRunner {
 public:
  SearchRunner(Game& game, StatusLine& status, QWidget* window);

  // Solves (validation, checks, search) and reports how it ended.
  SearchEnd Run();
  // A step of the search asks for its turn.
  void Step();

  SearchSpeed speed() const { return speed_; }
  // Applies at once to a search under way.
  void SetSpeed(SearchSpeed speed);

 private:
  // One search's run; a search started from inside another's turn has its own.
  struct Current {
    std::int64_t steps = 0;
    std::int64_t allowance = PaceBatch::kUnlimited;  // the last step of the batch under way
    QElapsedTimer clock;
    qint64 statusShownAtMs = 0;
  };

  double Seconds() const { return static_cast<double>(run_.clock.nsecsElapsed()) * 1e-9; }
  double FrameSeconds() const;
  void StartBatch();
  void ShowAndWait();
  void GiveEventLoopATurn();
  void ShowProgress();
  void ShowEnd(SearchEnd end);

  Game& game_;
  StatusLine& status_;
  QWidget* window_;
  SearchSpeed speed_ = SearchSpeed::Gradual;
  Current run_;
  unsigned callsSinceClockCheck_ = 0;
  QElapsedTimer sinceLastTurn_;
};

}  // namespace quilvane
