// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Runs the search at the chosen pace, with turns for the event loop and progress in the status line.

#include "search/search_runner.h"

#include <QCoreApplication>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <utility>

#include "status/status_line.h"

namespace quilvane {
namespace {

// At full speed a search asks for a turn millions of times a second. Reading
// the clock that often would cost more than the step, so it is read every few
// hundred calls, and the event loop runs at most once per interval: often
// enough for a smooth display and quick answers to clicks.
constexpr unsigned kCallsPerClockCheck = 512;
constexpr qint64 kTurnIntervalMs = 10;
constexpr qint64 kStatusIntervalMs = 100;

QString Count(std::int64_t n) { return QLocale(QLocale::English).toString(static_cast<qlonglong>(n)); }

QString Duration(double seconds) {
  return QLocale(QLocale::English).toString(seconds, 'f', seconds < 0.1 ? 3 : 1) + " s";
}

}  // namespace

SearchRunner::SearchRunner(Game& game, StatusLine& status, QWidget* window)
    : game_(game), status_(status), window_(window) {
  sinceLastTurn_.start();
}

double SearchRunner::FrameSeconds() const {
  const QScreen* screen = window_->screen();
  const double hertz = screen ? screen->refreshRate() : 60.0;
  return 1.0 / std::clamp(hertz, 24.0, 240.0);
}

// A search started from a turn of another's has its own run; the outer
// one's comes back when it ends.
SearchEnd SearchRunner::Run() {
  Current outer = std::exchange(run_, Current{});
  run_.clock.start();
  run_.allowance = NextBatch(speed_, 0, FrameSeconds()).steps;
  const SearchEnd end = game_.Solve();
  ShowEnd(end);
  run_ = std::move(outer);
  return end;
}

void SearchRunner::Step() {
  if (++run_.steps > run_.allowance) {
    if (game_.grid().HasChanges()) ShowAndWait();
    StartBatch();
  } else if (++callsSinceClockCheck_ >= kCallsPerClockCheck) {
    callsSinceClockCheck_ = 0;
    if (sinceLastTurn_.elapsed() >= kTurnIntervalMs) GiveEventLoopATurn();
  }
}

void SearchRunner::SetSpeed(SearchSpeed speed) {
  speed_ = speed;
  if (game_.Searching()) run_.allowance = std::min(run_.allowance, run_.steps);  // a new batch at the next step
}

// The step under way opens the next batch.
void SearchRunner::StartBatch() {
  const std::int64_t steps = NextBatch(speed_, Seconds(), FrameSeconds()).steps;
  run_.allowance = steps == PaceBatch::kUnlimited ? steps : run_.steps - 1 + steps;
}

// The batch wrote something: the screen shows it for at least a frame, and
// the window stays usable until the pace lets the search go on.
void SearchRunner::ShowAndWait() {
  const std::uint64_t stopsBefore = game_.StopRequests();
  const double shownAt = Seconds();
  GiveEventLoopATurn();
  QTimer wake;
  wake.setSingleShot(true);
  wake.setTimerType(Qt::PreciseTimer);
  while (game_.StopRequests() == stopsBefore) {
    // Worked out anew each time: the speed may change while the window waits.
    const double due = shownAt + NextBatch(speed_, shownAt, FrameSeconds()).waitSeconds;
    const double now = Seconds();
    if (now >= due) break;
    wake.start(static_cast<int>(std::ceil((due - now) * 1000)));
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

void SearchRunner::GiveEventLoopATurn() {
  game_.PublishCells();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  sinceLastTurn_.restart();
  if (game_.Searching() && run_.clock.elapsed() - run_.statusShownAtMs >= kStatusIntervalMs) ShowProgress();
}

void SearchRunner::ShowProgress() {
  run_.statusShownAtMs = run_.clock.elapsed();
  const SearchProgress progress = game_.Progress();
  status_.Say(QCoreApplication::translate("SearchRunner", "Searching: %1 steps, %2, %3 of %4 cells filled")
                  .arg(Count(run_.steps), Duration(Seconds()))
                  .arg(progress.filled)
                  .arg(progress.free),
              StatusLine::Kind::Progress);
}

void SearchRunner::ShowEnd(SearchEnd end) {
  switch (end) {
    case SearchEnd::Solved:
      status_.Say(QCoreApplication::translate("SearchRunner", "Solved in %1 steps (%2)").arg(Count(run_.steps), Duration(Seconds())));
      break;
    case SearchEnd::NoSolution:
      status_.Say(QCoreApplication::translate("SearchRunner", "No solution: every number was tried (%1 steps, %2)")
                      .arg(Count(run_.steps), Duration(Seconds())));
      break;
    case SearchEnd::Rejected:
      status_.Clear();  // the message box said why
      break;
    case SearchEnd::Stopped:
      break;  // the command that stopped it has said so
  }
}

}  // namespace quilvane
