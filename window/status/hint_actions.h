// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// HintActions: buttons beside the status line for the hint on show: its reasoning in full, and the marks it asks for.

#include <QObject>
#include <QString>

#include "game/game.h"

class QPushButton;
class QStatusBar;
class QWidget;

namespace quilvane {

// "Details…" opens a hint's whole reasoning (a chain's links, a forcing
// chain's path) where the status line holds only its gist; "Fill In Marks"
// takes up a hint's offer of the marks its next step needs. Both show only
// while such a hint is on show.
class HintActions : public QObject, public GameObserver {
 public:
  HintActions(Game& game, QStatusBar* bar, QWidget* window);
  ~HintActions() override;

  void GameChanged(GameChanges changes) override;
  // A click on one of the buttons is no click that puts the hint away.
  bool Owns(const QObject* object) const;

 private:
  void ShowDetails();

  Game& game_;
  QWidget* window_;
  QPushButton* details_;
  QPushButton* fillMarks_;
  QString detailText_;
};

}  // namespace quilvane
