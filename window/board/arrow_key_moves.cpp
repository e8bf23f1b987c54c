// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The arrow keys' moves between cells, caught before the cells see them.

#include "board/arrow_key_moves.h"

#include <QKeyEvent>

#include "board/cell_box.h"

namespace quilvane {
namespace {

// A selection counts as the caret's place: a cell just arrived at has all its
// text selected, and one Left press should leave it as one Right press does.
bool NothingBeforeCaret(const QLineEdit& cell) {
  return (cell.hasSelectedText() ? cell.selectionStart() : cell.cursorPosition()) == 0;
}

bool NothingAfterCaret(const QLineEdit& cell) {
  return (cell.hasSelectedText() ? cell.selectionEnd() : cell.cursorPosition()) == cell.text().size();
}

// Only plain arrows move; with Shift or Ctrl they select or jump words as usual.
std::optional<CellMove> MoveAskedBy(const QKeyEvent& key, const QLineEdit& cell) {
  if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
  switch (key.key()) {
    case Qt::Key_Up:
      return CellMove::kUp;
    case Qt::Key_Down:
      return CellMove::kDown;
    case Qt::Key_Left:
      if (NothingBeforeCaret(cell)) return CellMove::kPrevious;
      break;
    case Qt::Key_Right:
      if (NothingAfterCaret(cell)) return CellMove::kNext;
      break;
    default:
      break;
  }
  return std::nullopt;
}

}  // namespace

ArrowKeyMoves::ArrowKeyMoves(const std::array<CellBox*, kCellCount>& cells, QObject* parent)
    : QObject(parent), cells_(cells) {
  for (CellBox* cell : cells_) cell->installEventFilter(this);
}

FreeCells ArrowKeyMoves::FreeNow() const {
  FreeCells free;
  for (int index = 0; index < kCellCount; ++index) free[index] = cells_[index]->isEnabled();
  return free;
}

bool ArrowKeyMoves::eventFilter(QObject* watched, QEvent* event) {
  auto* cell = qobject_cast<CellBox*>(watched);
  if (!cell || event->type() != QEvent::KeyPress) return false;
  const std::optional<CellMove> move = MoveAskedBy(*static_cast<QKeyEvent*>(event), *cell);
  if (!move) return false;
  const std::optional<int> target = CellAfterMove(cell->index(), *move, FreeNow());
  // With no free cell that way the cell keeps the focus and handles the key as usual.
  if (!target) return false;
  cells_[*target]->setFocus(Qt::OtherFocusReason);
  cells_[*target]->selectAll();
  return true;
}

}  // namespace quilvane
