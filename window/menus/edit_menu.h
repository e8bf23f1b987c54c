// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The Edit menu: undo and redo by name, the grid as a picture, marks for every cell, a check for
// mistakes, and pause.

#include <QMenu>
#include <functional>

#include "game/game.h"

namespace quilvane {

// Each item asks the game; the items' names and states follow it.
class EditMenu : public QMenu, public GameObserver {
 public:
  // checked: told how many numbers a check found wrong (nothing when the
  // puzzle has no one solution to judge by).
  EditMenu(Game& game, std::function<void(std::optional<int>)> checked, QWidget* parent);
  ~EditMenu() override;

  void GameChanged(GameChanges changes) override;

 private:
  void ShowUndoNames();
  void FollowPause();

  Game& game_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* fillMarks_ = nullptr;
  QAction* check_ = nullptr;
  QAction* pause_ = nullptr;
};

}  // namespace quilvane
