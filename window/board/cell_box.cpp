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

}  // namespace

CellBox::CellBox(int index, QWidget* parent) : QLineEdit(parent), index_(index) {
  setMaxLength(std::numeric_limits<int>::max());  // a cell takes text of any length
}

void CellBox::keyPressEvent(QKeyEvent* event) {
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
