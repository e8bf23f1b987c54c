// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Counts solutions and rates the puzzle off the window's thread, and says the result.

#include "puzzles/solution_counter.h"

#include "toolkit/run_off_thread.h"

#include "game/puzzle_verdict.h"
#include "status/status_line.h"
#include "toolkit/qt_text.h"
#include "toolkit/when_ready.h"

namespace quilvane {

SolutionCounter::SolutionCounter(StatusLine& status, QObject* parent) : QObject(parent), status_(status) {}

void SolutionCounter::Count(const std::optional<DigitGrid>& givens, const QString& lead) {
  const unsigned serial = ++serial_;
  status_.Say(lead, StatusLine::Kind::AboutPuzzle);
  if (!givens) return Show(ToQString(PuzzleVerdict(std::nullopt)), lead);
  // The answer comes back on the window's thread, and only if nothing newer was asked.
  WhenReady(RunOffThread([givens] { return ToQString(PuzzleVerdict(givens)); }), this,
            [this, serial, lead](const QString& verdict) {
              if (serial == serial_) Show(verdict, lead);
            });
}

// "This puzzle has exactly one solution. Hard: needs an X-Wing"
void SolutionCounter::Show(const QString& verdict, const QString& lead) {
  status_.Say(lead.isEmpty() ? verdict : lead + ' ' + verdict, StatusLine::Kind::AboutPuzzle);
}

}  // namespace quilvane
