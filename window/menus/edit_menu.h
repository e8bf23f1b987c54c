// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The Edit menu: undo and redo by name, the grid as a picture, marks for every cell, a check for
// mistakes, the hint applied, and pause.

#include <QMenu>

#include "game/game.h"

namespace quilvane {

class StatusLine;

// Each item asks the game; the items' names and states follow it.
class EditMenu : public QMenu, public GameObserver {
 public:
  // What a check found and what a hint applied did are said in the status line.
  EditMenu(Game& game, StatusLine& status, QWidget* parent);
  ~EditMenu() override;

  void GameChanged(GameChanges changes) override;

 private:
  void ShowUndoNames();
  void FollowPause();
  void Check();
  void ApplyHint();

  Game& game_;
  StatusLine& status_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* fillMarks_ = nullptr;
  QAction* check_ = nullptr;
  QAction* applyHint_ = nullptr;
  QAction* pause_ = nullptr;
};

}  // namespace quilvane
