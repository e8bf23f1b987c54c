// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Making a booklet's puzzles in turn, on a worker thread with a progress dialog when asked from the window.

#include "printing/booklet_making.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QTimer>
#include "toolkit/run_off_thread.h"
#include <algorithm>
#include <limits>

#include "game/puzzle_verdict.h"

namespace quilvane {
namespace {

// Below this the puzzles just come; beyond it the dialog shows.
constexpr int kMomentMs = 300;
constexpr int kRefreshMs = 100;

QString Counting(int done, int count) {
  return QCoreApplication::translate("Printing", "Making puzzle %1 of %2\u2026").arg(std::min(done + 1, count)).arg(count);
}

}  // namespace

std::vector<Level> LevelsInTurn(int count, std::vector<Level> levels) {
  std::sort(levels.begin(), levels.end());
  levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
  std::vector<Level> turns;
  if (levels.empty()) return turns;
  const int share = count / static_cast<int>(levels.size()), extra = count % static_cast<int>(levels.size());
  for (std::size_t index = 0; index < levels.size(); ++index) {
    turns.insert(turns.end(), share + (static_cast<int>(index) < extra ? 1 : 0), levels[index]);
  }
  return turns;
}

NumberedPuzzle NumberedFromFile(int number, const DigitGrid& givens) {
  NumberedPuzzle puzzle{number, std::nullopt, givens, OnlySolution(givens)};
  if (puzzle.solution) puzzle.level = RatePuzzle(givens);
  return puzzle;
}

std::optional<std::vector<NumberedPuzzle>> MakeNumberedPuzzles(const std::vector<Level>& levels,
                                                               const std::atomic<bool>& cancel,
                                                               const std::function<void(int done)>& progress,
                                                               const PuzzleGenerator& generate) {
  std::vector<NumberedPuzzle> puzzles;
  for (const Level level : levels) {
    const std::optional<DigitGrid> givens = generate(level, cancel);
    if (!givens || cancel) return std::nullopt;
    // A new puzzle has exactly one solution.
    puzzles.push_back({static_cast<int>(puzzles.size()) + 1, level, *givens, OnlySolution(*givens)});
    if (progress) progress(static_cast<int>(puzzles.size()));
  }
  return puzzles;
}

std::optional<std::vector<NumberedPuzzle>> MakePuzzlesBesideWindow(const std::vector<Level>& levels, QWidget* parent,
                                                                   const PuzzleGenerator& generate) {
  const int count = static_cast<int>(levels.size());
  std::atomic<bool> stop = false;
  std::atomic<int> done = 0;
  QProgressDialog dialog(Counting(0, count), QCoreApplication::translate("Printing", "Cancel"), 0, count, parent);
  dialog.setObjectName("MakingPuzzles");
  dialog.setWindowTitle(QCoreApplication::translate("Printing", "Print New Puzzles"));
  dialog.setWindowModality(Qt::WindowModal);
  // Shown by its own timer: the first puzzle alone may take longer than a moment.
  dialog.setMinimumDuration(std::numeric_limits<int>::max());
  QTimer::singleShot(kMomentMs, &dialog, &QProgressDialog::show);
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  QFutureWatcher<std::optional<std::vector<NumberedPuzzle>>> watcher;
  QEventLoop loop;
  QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
  QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&] {
    stop = true;
    loop.quit();
  });
  QTimer refresh;
  QObject::connect(&refresh, &QTimer::timeout, &dialog, [&] {
    dialog.setValue(done);
    dialog.setLabelText(Counting(done, count));
  });
  refresh.start(kRefreshMs);
  watcher.setFuture(RunOffThread([&] {
    return MakeNumberedPuzzles(levels, stop, [&done](int made) { done = made; }, generate);
  }));
  // The wait also ends when the program quits: the worker is told to stop
  // and waited for, as it uses what lives on this stack.
  if (!watcher.isFinished()) loop.exec();
  stop = stop || !watcher.isFinished();
  watcher.waitForFinished();
  if (stop) return std::nullopt;
  return watcher.result();
}

}  // namespace quilvane
