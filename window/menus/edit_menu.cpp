// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The Edit menu's items and how they follow the game.

#include "menus/edit_menu.h"

#include "printing/grid_picture.h"
#include "toolkit/qt_text.h"

namespace quilvane {

EditMenu::EditMenu(Game& game, std::function<void(std::optional<int>)> checked, QWidget* parent)
    : QMenu("&Edit", parent), game_(game) {
  undo_ = addAction("&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), this, [this] { game_.Undo(); });
  redo_ = addAction("&Redo", this, [this] { game_.Redo(); });
  redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  addSeparator();
  addAction("Copy as &Picture", this, [this] { CopyGridPicture(game_.Cells()); });
  addSeparator();
  fillMarks_ = addAction("&Fill In All Marks", this, [this] { game_.FillInAllMarks(); });
  check_ = addAction("&Check", QKeySequence(Qt::CTRL | Qt::Key_K), this,
                     [this, checked] { checked(game_.CheckMistakes()); });
  addSeparator();
  // P pauses on the player's board only; the classic cells take every key.
  pause_ = addAction("&Pause (P)");
  pause_->setCheckable(true);
  connect(pause_, &QAction::toggled, this, [this](bool paused) { game_.SetPaused(paused); });
  ShowUndoNames();
  FollowPause();
  game_.AddObserver(this);
}

EditMenu::~EditMenu() { game_.RemoveObserver(this); }

void EditMenu::GameChanged(GameChanges changes) {
  if (changes.Has(GameChange::Steps)) ShowUndoNames();
  if (changes.Has(GameChange::Clock)) FollowPause();
}

void EditMenu::ShowUndoNames() {
  const std::optional<std::string> undo = game_.UndoName(), redo = game_.RedoName();
  undo_->setText(undo ? "&Undo " + ToQString(*undo) : QStringLiteral("&Undo"));
  undo_->setEnabled(undo.has_value() && !game_.Paused());
  redo_->setText(redo ? "&Redo " + ToQString(*redo) : QStringLiteral("&Redo"));
  redo_->setEnabled(redo.has_value() && !game_.Paused());
}

// A paused game takes nothing but going on; only today's play pauses.
void EditMenu::FollowPause() {
  pause_->setChecked(game_.Paused());
  pause_->setEnabled(game_.TodaysPlay());
  fillMarks_->setEnabled(!game_.Paused());
  check_->setEnabled(!game_.Paused());
  ShowUndoNames();
}

}  // namespace quilvane
