// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// SolutionCounter: the count of solutions and the puzzle's rating in the status line, without freezing the window.

#include <QObject>
#include <QString>
#include <optional>

#include "game/game.h"

namespace quilvane {

class StatusLine;

// Works out off the window's thread how many solutions a puzzle has (none,
// one, or more) and, with one, the hardest technique the hints need for it,
// and says so in the status line, so that a hard case never freezes the
// window.
class SolutionCounter : public QObject {
 public:
  SolutionCounter(StatusLine& status, QObject* parent);

  // givens: nothing when a given can be in no solution. The status line says
  // `lead` (which may be empty) at once, and the count after it when known.
  void Count(const std::optional<DigitGrid>& givens, const QString& lead);
  // The grid changed: a count under way says nothing when it ends.
  void Forget() { ++serial_; }

 private:
  void Show(const QString& verdict, const QString& lead);

  StatusLine& status_;
  unsigned serial_ = 0;  // of the latest count; older ones are dropped
};

}  // namespace quilvane
