// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// WhenReady: the answer of work done off the window's thread, handed back on it to an object that may be gone.

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <utility>

namespace quilvane {

// Calls onReady(result) on owner's thread once the future has its result.
// The watcher is owner's child, so an owner destroyed first (a window
// closed while a count runs) simply never hears of it. A continuation with
// owner as context could instead post to an object being destroyed on the
// other thread.
template <typename T, typename F>
void WhenReady(QFuture<T> future, QObject* owner, F onReady) {
  auto* watcher = new QFutureWatcher<T>(owner);
  QObject::connect(watcher, &QFutureWatcherBase::finished, owner,
                   [watcher, onReady = std::move(onReady)]() mutable {
                     T result = watcher->result();
                     watcher->deleteLater();
                     onReady(std::move(result));
                   });
  watcher->setFuture(std::move(future));
}

}  // namespace quilvane
