// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Readings on a worker thread, waited for in a local event loop, with progress or Cancel for long ones.

#include "puzzles/reading_task.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QProgressDialog>
#include <QTimer>
#include "toolkit/run_off_thread.h"
#include <atomic>
#include <memory>

namespace quilvane {
namespace {

constexpr int kSteps = 1000;
constexpr int kProgressRefreshMs = 50;

bool gReading = false;  // the window thread's only

// Shows itself after showAfterMs.
std::unique_ptr<QProgressDialog> MakeProgress(const QString& label, int steps, int showAfterMs, QWidget* parent,
                                              std::atomic<bool>& stop) {
  auto dialog = std::make_unique<QProgressDialog>(label, QCoreApplication::translate("Puzzles", "Cancel"), 0, steps, parent);
  dialog->setObjectName("ReadingProgress");
  dialog->setWindowTitle("Quilvane");
  dialog->setWindowModality(Qt::WindowModal);
  dialog->setMinimumDuration(0);
  dialog->setAutoClose(false);
  dialog->setAutoReset(false);
  QObject::connect(dialog.get(), &QProgressDialog::canceled, [&stop] { stop = true; });
  // Its own timer: a busy dialog's bar has no value to time the showing by.
  QTimer::singleShot(showAfterMs, dialog.get(), &QProgressDialog::show);
  return dialog;
}

// Waits in a local event loop until the watcher's work is done, the dialog
// is cancelled, or the program quits. True when the work is done.
bool WaitFor(QFutureWatcherBase& watcher, QProgressDialog* dialog) {
  QEventLoop loop;
  QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
  if (dialog) QObject::connect(dialog, &QProgressDialog::canceled, &loop, &QEventLoop::quit);
  if (!watcher.isFinished()) loop.exec();
  return watcher.isFinished();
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
  // Above the size limit the reader refuses at once: nothing to show.
  const bool large = bytes > kProgressBytes && bytes <= static_cast<qint64>(kMaxPuzzleBytes);
  std::unique_ptr<QProgressDialog> dialog =
      large ? MakeProgress(QCoreApplication::translate("Puzzles", "Reading the puzzles\u2026"), kSteps, 0, parent, stop) : nullptr;
  QTimer refresh;
  if (dialog) QObject::connect(&refresh, &QTimer::timeout, dialog.get(), [&] { dialog->setValue(done); });
  refresh.start(kProgressRefreshMs);
  watcher.setFuture(RunOffThread([&read, &progress] { return read(progress); }));
  // The wait also ends when the program quits: the worker is told to stop
  // and waited for, as it uses what lives on this stack.
  const bool finished = WaitFor(watcher, dialog.get());
  stop = stop || !finished;
  watcher.waitForFinished();
  gReading = false;
  if (stop) return std::nullopt;
  return watcher.result();
}

std::optional<pictures::PictureReading> ReadPictureOffTheWindowThread(
    const std::function<pictures::PictureReading()>& read, QWidget* parent) {
  if (gReading) return std::nullopt;
  gReading = true;
  std::atomic<bool> stop = false;
  // A busy dialog: a picture's reading has no parts to count.
  const std::unique_ptr<QProgressDialog> dialog =
      MakeProgress(QCoreApplication::translate("Puzzles", "Reading the picture\u2026"), 0, kPictureMomentMs, parent, stop);
  QFutureWatcher<pictures::PictureReading> watcher;
  watcher.setFuture(RunOffThread(read));
  const bool finished = WaitFor(watcher, dialog.get());
  gReading = false;
  if (!finished || stop) return std::nullopt;
  return watcher.result();
}

}  // namespace quilvane
