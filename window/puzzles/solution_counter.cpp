// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Counts solutions off the window's thread and says the result.

#include "puzzles/solution_counter.h"

#include <QtConcurrent/QtConcurrentRun>

#include "solving/solution_count_sentence.h"
#include "status/status_line.h"
#include "toolkit/qt_text.h"

namespace quilvane {
SolutionCounter::SolutionCounter(StatusLine& status, QObject* parent) : QObject(parent), status_(status) {}

void SolutionCounter::Count(const std::optional<DigitGrid>& givens, const QString& lead) {
  const unsigned serial = ++serial_;
  status_.Say(lead);
  if (!givens) return Show(SolutionCount::None, lead);
  // The answer comes back on the window's thread, and only if nothing newer was asked.
  QtConcurrent::run([givens = *givens] { return CountSolutions(givens); })
      .then(this, [this, serial, lead](SolutionCount count) {
        if (serial == serial_) Show(count, lead);
      });
}

void SolutionCounter::Show(SolutionCount count, const QString& lead) {
  const QString sentence = ToQString(SolutionCountSentence(count));
  status_.Say(lead.isEmpty() ? sentence : lead + ' ' + sentence);
}

}  // namespace quilvane
