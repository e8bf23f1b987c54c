// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#include "puzzles/solution_counter.h"

#include <QLabel>
#include <QtConcurrent/QtConcurrentRun>

namespace quilvane {
namespace {

QString Sentence(SolutionCount count) {
  switch (count) {
    case SolutionCount::None:
      return "This puzzle has no solution";
    case SolutionCount::One:
      return "This puzzle has exactly one solution";
    case SolutionCount::Many:
      break;
  }
  return "This puzzle has more than one solution";
}

}  // namespace

SolutionCounter::SolutionCounter(QLabel* status, QObject* parent) : QObject(parent), status_(status) {}

void SolutionCounter::Count(const std::optional<DigitGrid>& givens, const QString& lead) {
  const unsigned serial = ++serial_;
  status_->setText(lead);
  if (!givens) return Show(SolutionCount::None, lead);
  // The answer comes back on the window's thread, and only if nothing newer was asked.
  QtConcurrent::run([givens = *givens] { return CountSolutions(givens); })
      .then(this, [this, serial, lead](SolutionCount count) {
        if (serial == serial_) Show(count, lead);
      });
}

void SolutionCounter::Show(SolutionCount count, const QString& lead) {
  status_->setText(lead.isEmpty() ? Sentence(count) : lead + ' ' + Sentence(count));
}

}  // namespace quilvane
