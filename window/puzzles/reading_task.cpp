// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// A reading on a worker thread, waited for in a local event loop, with progress for large inputs.

#include "puzzles/reading_task.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <memory>

namespace quilvane {
namespace {

constexpr int kSteps = 1000;
constexpr int kProgressRefreshMs = 50;

bool gReading = false;  // the window thread's only

std::unique_ptr<QProgressDialog> MakeProgress(QWidget* parent, std::atomic<bool>& stop) {
  auto dialog = std::make_unique<QProgressDialog>("Reading the puzzles\u2026", "Cancel", 0, kSteps, parent);
  dialog->setObjectName("ReadingProgress");
  dialog->setWindowTitle("Quilvane");
  dialog->setWindowModality(Qt::WindowModal);
  dialog->setMinimumDuration(0);
  dialog->setAutoClose(false);
  dialog->setAutoReset(false);
  QObject::connect(dialog.get(), &QProgressDialog::canceled, [&stop] { stop = true; });
  dialog->show();
  return dialog;
}

}  // namespace

std::optional<PuzzleRead> ReadOffTheWindowThread(const std::function<PuzzleRead(const ReadProgress&)>& read,
                                                 qint64 bytes, QWidget* parent) {
  if (gReading) return std::nullopt;
  gReading = true;
  std::atomic<bool> stop = false;
  std::atomic<int> done = 0;
  const ReadProgress progress = [&](std::size_t part, std::size_t whole) {
    done = whole == 0 ? 0 : static_cast<int>(static_cast<double>(part) / static_cast<double>(whole) * kSteps);
    return !stop;
  };
  QFutureWatcher<PuzzleRead> watcher;
  QEventLoop loop;
  QObject::connect(&watcher, &QFutureWatcher<PuzzleRead>::finished, &loop, &QEventLoop::quit);
  // Above the size limit the reader refuses at once: nothing to show.
  const bool large = bytes > kProgressBytes && bytes <= static_cast<qint64>(kMaxPuzzleBytes);
  std::unique_ptr<QProgressDialog> dialog = large ? MakeProgress(parent, stop) : nullptr;
  QTimer refresh;
  if (dialog) QObject::connect(&refresh, &QTimer::timeout, dialog.get(), [&] { dialog->setValue(done); });
  refresh.start(kProgressRefreshMs);
  watcher.setFuture(QtConcurrent::run([&read, &progress] { return read(progress); }));
  if (!watcher.isFinished()) loop.exec();
  // The loop also ends when the program quits: the worker is told to stop
  // and waited for, as it uses what lives on this stack.
  const bool finished = watcher.isFinished();
  stop = stop || !finished;
  watcher.waitForFinished();
  gReading = false;
  if (stop) return std::nullopt;
  return watcher.result();
}

}  // namespace quilvane
