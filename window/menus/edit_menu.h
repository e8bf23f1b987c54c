// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The Edit menu: undo and redo by name, marks for every cell, the grid as a picture, and pause.

#include <QMenu>

#include "game/game.h"

namespace quilvane {

// Each item asks the game; the items' names and states follow it.
class EditMenu : public QMenu, public GameObserver {
 public:
  EditMenu(Game& game, QWidget* parent);
  ~EditMenu() override;

  void GameChanged(GameChanges changes) override;

 private:
  void ShowUndoNames();

  Game& game_;
  QAction* undo_ = nullptr;
  QAction* redo_ = nullptr;
  QAction* pause_ = nullptr;
};

}  // namespace quilvane
