// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// One cell of the classic board: an edit box that reports typing and double clicks.

#include "board/cell_box.h"

#include <QKeyEvent>
#include <limits>

namespace quilvane {
namespace {

// Navigation and Delete keys make no character, though some platforms attach
// a control code to them.
bool MakesCharacter(const QKeyEvent& event) {
  switch (event.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return false;
    default:
      return !event.text().isEmpty() && event.text().at(0) != QChar(0x7f);
  }
}

// The window's Undo and Redo, not the edit box's own undo of its text.
bool IsUndoOrRedo(const QKeyEvent& event) {
  const QKeySequence pressed(event.keyCombination());
  return pressed == QKeySequence(Qt::CTRL | Qt::Key_Z) || pressed == QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
         pressed == QKeySequence(Qt::CTRL | Qt::Key_Y);
}

}  // namespace

bool CellBox::event(QEvent* event) {
  // Left unclaimed, the key reaches the menu's shortcut instead of the box.
  if (event->type() == QEvent::ShortcutOverride && IsUndoOrRedo(*static_cast<QKeyEvent*>(event))) {
    event->ignore();
    return true;
  }
  return QLineEdit::event(event);
}

CellBox::CellBox(int index, QWidget* parent) : QLineEdit(parent), index_(index) {
  setMaxLength(std::numeric_limits<int>::max());  // a cell takes text of any length
}

void CellBox::keyPressEvent(QKeyEvent* event) {
  // With nothing to undo or redo the key still belongs to the menu: no
  // warning, and no undo of the box's own text behind the window's back.
  if (IsUndoOrRedo(*event)) return event->ignore();
  if (MakesCharacter(*event)) {
    emit characterTyped(index_, event->text().toUcs4().value(0));
  }
  QLineEdit::keyPressEvent(event);
}

void CellBox::mouseDoubleClickEvent(QMouseEvent* event) {
  QLineEdit::mouseDoubleClickEvent(event);
  emit doubleClicked(index_);
}

}  // namespace quilvane
