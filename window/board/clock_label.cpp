// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The player's board's clock, drawn from the game's time.

#include "board/clock_label.h"

#include <QCoreApplication>
#include "toolkit/qt_text.h"

namespace quilvane {

ClockLabel::ClockLabel(const Game& game, QWidget* parent) : QLabel(parent), game_(game) {
  setObjectName("clock");
  setAlignment(Qt::AlignCenter);
  QFont bigger = font();
  bigger.setPointSizeF(bigger.pointSizeF() * 1.5);
  setFont(bigger);
  // Ticks a little more often than the seconds change, so no second is skipped.
  tick_.setInterval(250);
  connect(&tick_, &QTimer::timeout, this, &ClockLabel::Refresh);
  Refresh();
  game_.AddObserver(this);
}

ClockLabel::~ClockLabel() { game_.RemoveObserver(this); }

void ClockLabel::GameChanged(GameChanges changes) {
  if (changes.Has(GameChange::Clock)) Refresh();
}

void ClockLabel::Refresh() {
  const QString shown =
      game_.Paused() ? QCoreApplication::translate("PlayerBoard", "Paused") : QCoreApplication::translate("PlayerBoard", "Time %1").arg(ToQString(ClockText(game_.Seconds())));
  if (text() == shown) return;
  setText(shown);
  setAccessibleName(shown);
}

// A hidden clock (the classic board) costs nothing.
void ClockLabel::showEvent(QShowEvent* event) {
  Refresh();
  tick_.start();
  QLabel::showEvent(event);
}

void ClockLabel::hideEvent(QHideEvent* event) {
  tick_.stop();
  QLabel::hideEvent(event);
}

}  // namespace quilvane
