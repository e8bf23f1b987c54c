// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Accessibility of the player's board and its cells.

#include "board/player_board_accessible.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include "board/player_board.h"
#include "marks/marks.h"

namespace quilvane {
namespace {

QAccessibleInterface* BoardFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("quilvane::PlayerBoard")) {
    if (auto* board = qobject_cast<PlayerBoard*>(object)) return new PlayerBoardAccessible(board);
  }
  return nullptr;
}

QString MarksDescription(const Cell& cell) {
  if (HoldsEntry(cell) || cell.text.empty()) return {};
  const std::optional<DigitMask> marks = ReadMarks(cell.text);
  if (!marks) return QCoreApplication::translate("PlayerBoard", "note %1").arg(QString::fromStdString(cell.text));
  QStringList digits;
  for (const char c : MarksText(*marks)) digits << QString(QChar(c));
  return QCoreApplication::translate("PlayerBoard", "marks %1").arg(digits.join(' '));
}

}  // namespace

void InstallPlayerBoardAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(BoardFactory);
    return true;
  }();
  (void)installed;
}

QWindow* PlayerCellAccessible::window() const { return board_ ? board_->window()->windowHandle() : nullptr; }

QAccessibleInterface* PlayerCellAccessible::parent() const { return QAccessible::queryAccessibleInterface(board_); }

QString PlayerCellAccessible::text(QAccessible::Text kind) const {
  if (!board_) return {};
  const Cell& cell = board_->grid()[index_];
  switch (kind) {
    case QAccessible::Name:
      return QCoreApplication::translate("PlayerBoard", "Row %1, column %2").arg(RowOf(index_) + 1).arg(ColumnOf(index_) + 1);
    // A paused board hides the puzzle from every reader alike.
    case QAccessible::Value:
      return HoldsEntry(cell) && !board_->paused() ? QString::fromStdString(cell.text) : QString();
    case QAccessible::Description:
      return board_->paused() ? QCoreApplication::translate("PlayerBoard", "paused") : MarksDescription(cell);
    default:
      return {};
  }
}

QRect PlayerCellAccessible::rect() const {
  if (!board_) return {};
  const QRect cell = board_->CellRect(index_);
  return QRect(board_->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::State PlayerCellAccessible::state() const {
  QAccessible::State state;
  if (!board_) return state;
  state.focusable = true;
  state.selectable = true;
  state.readOnly = !board_->grid()[index_].enabled;
  state.selected = board_->selected() == index_;
  state.focused = state.selected && board_->hasFocus();
  return state;
}

PlayerBoardAccessible::PlayerBoardAccessible(PlayerBoard* board) : QAccessibleWidget(board, QAccessible::Table) {}

PlayerBoardAccessible::~PlayerBoardAccessible() {
  for (QAccessible::Id id : cells_) {
    if (id) QAccessible::deleteAccessibleInterface(id);
  }
}

PlayerBoard* PlayerBoardAccessible::board() const { return static_cast<PlayerBoard*>(widget()); }

QAccessibleInterface* PlayerBoardAccessible::child(int index) const {
  if (index < 0 || index >= kCellCount) return nullptr;
  if (!cells_[index]) {
    cells_[index] = QAccessible::registerAccessibleInterface(new PlayerCellAccessible(board(), index));
  }
  return QAccessible::accessibleInterface(cells_[index]);
}

int PlayerBoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int index = 0; index < kCellCount; ++index) {
    if (cells_[index] && QAccessible::accessibleInterface(cells_[index]) == child) return index;
  }
  return -1;
}

QAccessibleInterface* PlayerBoardAccessible::childAt(int x, int y) const {
  const QPoint local = board()->mapFromGlobal(QPoint(x, y));
  for (int index = 0; index < kCellCount; ++index) {
    if (board()->CellRect(index).contains(local)) return child(index);
  }
  return nullptr;
}

QAccessibleInterface* PlayerBoardAccessible::focusChild() const {
  return board()->hasFocus() ? child(board()->selected()) : nullptr;
}

}  // namespace quilvane
