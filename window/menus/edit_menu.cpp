// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The Edit menu's items and how they follow the game.

#include "menus/edit_menu.h"

#include <QCoreApplication>
#include "printing/grid_picture.h"
#include "status/status_line.h"
#include "toolkit/qt_text.h"

namespace quilvane {

// The actions are made before ShowUndoNames and FollowPause touch them, and the observer is added
// last; the destructor removes it, and game_ is held by reference, so the game must outlive the
// menu.
EditMenu::EditMenu(Game& game, StatusLine& status, QWidget* parent)
    : QMenu(QCoreApplication::translate("EditMenu", "&Edit"), parent), game_(game), status_(status) {
  undo_ = addAction(QCoreApplication::translate("EditMenu", "&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), this, [this] { game_.Undo(); });
  redo_ = addAction(QCoreApplication::translate("EditMenu", "&Redo"), this, [this] { game_.Redo(); });
  // setShortcuts gives redo two keys, which the addAction overload with one sequence cannot.
  redo_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  addSeparator();
  // Copy as Picture is never disabled, not even while paused.
  addAction(QCoreApplication::translate("EditMenu", "Copy as &Picture"), this, [this] { CopyGridPicture(game_.Cells()); });
  addSeparator();
  fillMarks_ = addAction(QCoreApplication::translate("EditMenu", "&Fill In All Marks"), this, [this] { game_.FillInAllMarks(); });
  applyHint_ = addAction(QCoreApplication::translate("EditMenu", "&Apply Hint"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H), this, &EditMenu::ApplyHint);
  check_ = addAction(QCoreApplication::translate("EditMenu", "&Check"), QKeySequence(Qt::CTRL | Qt::Key_K), this, &EditMenu::Check);
  addSeparator();
  // P pauses on the player's board only; the classic cells take every key.
  pause_ = addAction(QCoreApplication::translate("EditMenu", "&Pause (P)"));
  pause_->setCheckable(true);
  // FollowPause's setChecked also fires toggled when the state differs, passing the game the value
  // it already holds.
  connect(pause_, &QAction::toggled, this, [this](bool paused) { game_.SetPaused(paused); });
  ShowUndoNames();
  FollowPause();
  game_.AddObserver(this);
}

EditMenu::~EditMenu() { game_.RemoveObserver(this); }

void EditMenu::GameChanged(GameChanges changes) {
  // Step changes can rename undo and redo; clock changes can pause or resume.
  if (changes.Has(GameChange::Steps)) ShowUndoNames();
  if (changes.Has(GameChange::Clock)) FollowPause();
}

void EditMenu::ShowUndoNames() {
  const std::optional<std::string> undo = game_.UndoName(), redo = game_.RedoName();
  // The step name is looked up again under the context "Undo", so names kept untranslated in the
  // game appear in the user's language.
  undo_->setText(undo ? QCoreApplication::translate("EditMenu", "&Undo %1").arg(QCoreApplication::translate("Undo", undo->c_str())) : QCoreApplication::translate("EditMenu", "&Undo"));
  // Undo and redo stay disabled while paused, even with steps to take.
  undo_->setEnabled(undo.has_value() && !game_.Paused());
  redo_->setText(redo ? QCoreApplication::translate("EditMenu", "&Redo %1").arg(QCoreApplication::translate("Undo", redo->c_str())) : QCoreApplication::translate("EditMenu", "&Redo"));
  redo_->setEnabled(redo.has_value() && !game_.Paused());
}

// A paused game takes nothing but going on; only today's play pauses.
void EditMenu::FollowPause() {
  pause_->setChecked(game_.Paused());
  // Pause is offered only for today's play; every other game keeps it disabled.
  pause_->setEnabled(game_.TodaysPlay());
  fillMarks_->setEnabled(!game_.Paused());
  applyHint_->setEnabled(!game_.Paused());
  check_->setEnabled(!game_.Paused());
  // Called again because undo and redo also depend on the pause state.
  ShowUndoNames();
}

// How many numbers are wrong, never which: the check is help, and says so.
void EditMenu::Check() {
  const std::optional<int> wrong = game_.CheckMistakes();
  // No value means no single solution to compare against; Say's empty result is returned.
  if (!wrong) return status_.Say(QCoreApplication::translate("EditMenu", "This puzzle has no one solution to check the numbers against."));
  // 0, 1 and larger counts each get their own wording so every count reads as correct grammar.
  QString text = *wrong == 0   ? QCoreApplication::translate("EditMenu", "None of your numbers is wrong.")
                 : *wrong == 1 ? QCoreApplication::translate("EditMenu", "1 of your numbers is wrong.")
                               : QCoreApplication::translate("EditMenu", "%1 of your numbers are wrong.").arg(*wrong);
  // The warning about losing a best time is added only while the game is unfinished.
  if (!game_.Finished()) text += QCoreApplication::translate("EditMenu", " Checking counts as help: no best time for this game.");
  status_.Say(text, StatusLine::Kind::AboutGrid);
}

// What was done is said as the hint said it.
void EditMenu::ApplyHint() {
  const std::optional<Hint> applied = game_.ApplyHint();
  // When nothing could be applied, the status line shows the hint's own text instead, kept up as
  // Held like the success message.
  if (!applied) return status_.Say(ToQString(game_.ShowHint().text), StatusLine::Kind::Held);
  status_.Say(QCoreApplication::translate("EditMenu", "Applied: %1").arg(ToQString(applied->text)), StatusLine::Kind::Held);
}

}  // namespace quilvane
