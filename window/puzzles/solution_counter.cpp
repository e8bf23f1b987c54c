// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Counts solutions and rates the puzzle off the window's thread, and says the result.

#include "puzzles/solution_counter.h"

#include <QtConcurrent/QtConcurrentRun>

#include "hints/rating.h"
#include "solving/solution_count_sentence.h"
#include "status/status_line.h"
#include "toolkit/qt_text.h"
#include "toolkit/when_ready.h"

namespace quilvane {
SolutionCounter::SolutionCounter(StatusLine& status, QObject* parent) : QObject(parent), status_(status) {}

void SolutionCounter::Count(const std::optional<DigitGrid>& givens, const QString& lead) {
  const unsigned serial = ++serial_;
  status_.Say(lead);
  if (!givens) return Show({SolutionCount::None, {}}, lead);
  // The answer comes back on the window's thread, and only if nothing newer was asked.
  QFuture<Counted> counting = QtConcurrent::run([givens = *givens] {
    const SolutionCount count = CountSolutions(givens);
    const std::optional<PuzzleRating> rating = count == SolutionCount::One ? RateByHints(givens) : std::nullopt;
    return Counted{count, rating ? RatingText(*rating) : std::string()};
  });
  WhenReady(std::move(counting), this, [this, serial, lead](const Counted& counted) {
    if (serial == serial_) Show(counted, lead);
  });
}

// "This puzzle has exactly one solution. Hard: needs an X-Wing"
void SolutionCounter::Show(const Counted& counted, const QString& lead) {
  QString sentence = ToQString(SolutionCountSentence(counted.count));
  if (!counted.rating.empty()) sentence += ". " + ToQString(counted.rating);
  status_.Say(lead.isEmpty() ? sentence : lead + ' ' + sentence);
}

}  // namespace quilvane
