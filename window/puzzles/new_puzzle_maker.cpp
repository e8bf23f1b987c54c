// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Makes new puzzles, at a level or to practise a technique, off the window's thread, with a notice and Cancel when slow.

#include "puzzles/new_puzzle_maker.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QStatusBar>
#include "toolkit/run_off_thread.h"

#include "status/status_line.h"
#include "toolkit/qt_text.h"
#include "toolkit/when_ready.h"

namespace quilvane {
namespace {

// Below this a new puzzle just arrives; beyond it the user is told.
constexpr int kSlowMs = 100;

}  // namespace

NewPuzzleMaker::NewPuzzleMaker(QStatusBar* bar, StatusLine& status, QObject* parent, Generator generate,
                               PracticeGenerator practise)
    : QObject(parent),
      generate_(std::move(generate)),
      practise_(std::move(practise)),
      status_(status),
      cancelButton_(new QPushButton(QCoreApplication::translate("Puzzles", "Cancel"), bar)) {
  cancelButton_->setObjectName("cancelNewPuzzle");
  cancelButton_->hide();
  bar->addPermanentWidget(cancelButton_);
  connect(cancelButton_, &QPushButton::clicked, this, &NewPuzzleMaker::Cancel);
  slow_.setSingleShot(true);
  connect(&slow_, &QTimer::timeout, this, &NewPuzzleMaker::ShowSlowness);
}

NewPuzzleMaker::~NewPuzzleMaker() {
  if (cancel_) cancel_->store(true);  // the worker ends within an attempt
}

void NewPuzzleMaker::Make(Level level) {
  level_ = level;
  practice_.reset();
  Start([generate = generate_, level](const std::atomic<bool>& cancel) { return generate(level, cancel); });
}

void NewPuzzleMaker::MakePractice(Technique technique) {
  practice_ = technique;
  Start([practise = practise_, technique](const std::atomic<bool>& cancel) { return practise(technique, cancel); });
}

void NewPuzzleMaker::Start(Work work) {
  if (cancel_) cancel_->store(true);
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  const unsigned serial = ++serial_;
  slow_.start(kSlowMs);
  WhenReady(RunOffThread([work = std::move(work), cancel = cancel_] { return work(*cancel); }), this,
            [this, serial](const std::optional<DigitGrid>& puzzle) { Finish(serial, puzzle); });
}

void NewPuzzleMaker::Cancel() {
  if (!cancel_ || cancel_->load()) return;
  cancel_->store(true);
  ++serial_;  // whatever it yields now is dropped
  slow_.stop();
  cancelButton_->hide();
  status_.Say(QCoreApplication::translate("Puzzles", "No new puzzle: cancelled"));
}

void NewPuzzleMaker::ShowSlowness() {
  status_.Say(practice_ ? QCoreApplication::translate("Puzzles", "Making a puzzle to practise %1\u2026")
                              .arg(ToQString(TechniqueName(*practice_)))
                        : QCoreApplication::translate("Puzzles", "Making a new %1 puzzle\u2026").arg(LevelCaption(level_)));
  cancelButton_->show();
}

void NewPuzzleMaker::Finish(unsigned serial, const std::optional<DigitGrid>& puzzle) {
  if (serial != serial_) return;
  slow_.stop();
  cancelButton_->hide();
  cancel_.reset();
  if (!puzzle) return;
  if (practice_) return emit practiceMade(*puzzle, *practice_);
  emit made(*puzzle, level_);
}

}  // namespace quilvane
