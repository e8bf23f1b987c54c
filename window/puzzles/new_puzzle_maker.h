// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// NewPuzzleMaker: new puzzles, at a level or to practise a technique, made off the window's thread.

#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>

#include "generating/puzzle_generator.h"

class QPushButton;
class QStatusBar;

namespace quilvane {

class StatusLine;

// Makes new puzzles off the window's thread, one at a time. When one takes
// longer than a moment, the status line says so and offers to cancel it.
class NewPuzzleMaker : public QObject {
  Q_OBJECT

 public:
  using Generator = std::function<std::optional<DigitGrid>(Level, const std::atomic<bool>& cancel)>;
  using PracticeGenerator = std::function<std::optional<DigitGrid>(Technique, const std::atomic<bool>& cancel)>;

  NewPuzzleMaker(QStatusBar* bar, StatusLine& status, QObject* parent, Generator generate = GeneratePuzzle,
                 PracticeGenerator practise = GeneratePractice);
  ~NewPuzzleMaker() override;

  // A puzzle still being made is dropped for the new one.
  void Make(Level level);
  void MakePractice(Technique technique);
  void Cancel();

 signals:
  void made(quilvane::DigitGrid puzzle, quilvane::Level level);
  void practiceMade(quilvane::DigitGrid puzzle, quilvane::Technique technique);

 private:
  using Work = std::function<std::optional<DigitGrid>(const std::atomic<bool>& cancel)>;
  void Start(Work work);
  void ShowSlowness();
  void Finish(unsigned serial, const std::optional<DigitGrid>& puzzle);

  Generator generate_;
  PracticeGenerator practise_;
  StatusLine& status_;
  QPushButton* cancelButton_;
  QTimer slow_;
  Level level_ = Level::Easy;
  std::optional<Technique> practice_;  // what the puzzle being made is for, when not a level
  unsigned serial_ = 0;                       // of the puzzle being made
  std::shared_ptr<std::atomic<bool>> cancel_;  // shared with the worker making it
};

}  // namespace quilvane
