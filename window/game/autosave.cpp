// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Writes the game in progress to the data folder soon after each change.

#include "game/autosave.h"

#include "game/game_files.h"

namespace quilvane {

Autosave::Autosave(std::function<std::optional<std::string>()> contents,
                   std::function<void(const QString&)> problem, QObject* parent)
    : QObject(parent), contents_(std::move(contents)), problem_(std::move(problem)) {
  timer_.setSingleShot(true);
  timer_.setInterval(kDelayMs);
  connect(&timer_, &QTimer::timeout, this, &Autosave::Write);
}

void Autosave::Changed() {
  pending_ = true;
  // Not restarted by later changes: steady typing must not put the write off.
  if (!timer_.isActive()) timer_.start();
}

void Autosave::WriteNow() {
  if (pending_) Write();
}

void Autosave::Write() {
  timer_.stop();
  pending_ = false;
  const QString problem = KeepGame(contents_());
  if (!problem.isEmpty() && !failing_) problem_(problem);
  failing_ = !problem.isEmpty();
}

}  // namespace quilvane
