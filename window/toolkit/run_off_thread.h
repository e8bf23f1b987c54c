// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// RunOffThread: work on Qt's shared thread pool, its answer in a future; what the program needs of Qt Concurrent, without the library at start.

#include <QFuture>
#include <QPromise>
#include <QThreadPool>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

namespace quilvane {

// Starts work() on the global thread pool and returns the future of its
// result; an exception it throws is kept in the future, as Qt Concurrent does.
template <typename F>
auto RunOffThread(F work) -> QFuture<std::invoke_result_t<F&>> {
  using Result = std::invoke_result_t<F&>;
  auto promise = std::make_shared<QPromise<Result>>();
  QFuture<Result> future = promise->future();
  promise->start();
  QThreadPool::globalInstance()->start([promise, work = std::move(work)]() mutable {
    try {
      promise->addResult(work());
    } catch (...) {
      promise->setException(std::current_exception());
    }
    promise->finish();
  });
  return future;
}

}  // namespace quilvane
