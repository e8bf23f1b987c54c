// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Accessibility of the player's board and its cells, and the changes screen readers hear of.

#include "board/player_board_accessible.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>

#include "board/player_board.h"
#include "marks/marks.h"

namespace quilvane {
namespace {

// Only a PlayerBoard gets this interface. Returning nullptr lets Qt use its own interface for
// every other class.
QAccessibleInterface* BoardFactory(const QString& className, QObject* object) {
  if (className == QLatin1String("quilvane::PlayerBoard")) {
    if (auto* board = qobject_cast<PlayerBoard*>(object)) return new PlayerBoardAccessible(board);
  }
  return nullptr;
}

QString MarksDescription(const Cell& cell) {
  // A cell holding an entry, or an empty one, has no description. Text that ReadMarks accepts is
  // read as marks; any other text is read back as a note.
  if (HoldsEntry(cell) || cell.text.empty()) return {};
  const std::optional<DigitMask> marks = ReadMarks(cell.text);
  if (!marks) return QCoreApplication::translate("PlayerBoard", "note %1").arg(QString::fromStdString(cell.text));
  QStringList digits;
  // One character per digit, joined with spaces: marks text "28" is read as "marks 2 8".
  for (const char c : MarksText(*marks)) digits << QString(QChar(c));
  return QCoreApplication::translate("PlayerBoard", "marks %1").arg(digits.join(' '));
}

// What a cell says, to the reader that asks and in the changes told. A
// paused board hides the puzzle from every reader alike.
QString NumberOf(const PlayerBoard& board, int index) {
  const Cell& cell = board.grid()[index];
  // Empty while paused, so no reader can learn the hidden numbers.
  return HoldsEntry(cell) && !board.paused() ? QString::fromStdString(cell.text) : QString();
}

QString DescriptionOf(const PlayerBoard& board, int index) {
  // While paused, every cell's description is just "paused", so marks stay hidden too.
  return board.paused() ? QCoreApplication::translate("PlayerBoard", "paused") : MarksDescription(board.grid()[index]);
}

}  // namespace

void InstallPlayerBoardAccessibility() {
  // The static is initialised only once, so the factory is installed a single time however many
  // boards are built.
  static const bool installed = [] {
    QAccessible::installFactory(BoardFactory);
    return true;
  }();
  (void)installed;
}

// board_ is a QPointer, so a destroyed board yields nullptr here instead of a dangling pointer.
QWindow* PlayerCellAccessible::window() const { return board_ ? board_->window()->windowHandle() : nullptr; }

QAccessibleInterface* PlayerCellAccessible::parent() const { return QAccessible::queryAccessibleInterface(board_); }

QString PlayerCellAccessible::text(QAccessible::Text kind) const {
  if (!board_) return {};
  switch (kind) {
    case QAccessible::Name:
      // Rows and columns are counted from 1: index 0 is "Row 1, column 1".
      return QCoreApplication::translate("PlayerBoard", "Row %1, column %2").arg(RowOf(index_) + 1).arg(ColumnOf(index_) + 1);
    case QAccessible::Value:
      return Number();
    case QAccessible::Description:
      return DescriptionOf(*board_, index_);
    default:
      return {};
  }
}

QString PlayerCellAccessible::Number() const { return board_ ? NumberOf(*board_, index_) : QString(); }

void* PlayerCellAccessible::interface_cast(QAccessible::InterfaceType type) {
  return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
}

QString PlayerCellAccessible::text(int startOffset, int endOffset) const {
  const QString number = Number();
  // An end of −1 means the end of the number. A negative length is clamped to 0: for "7", text(0,
  // −1) is "7" and text(1, 0) is "".
  if (endOffset < 0) endOffset = static_cast<int>(number.size());
  return number.mid(startOffset, std::max(0, endOffset - startOffset));
}

QString PlayerCellAccessible::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return {};
}

QRect PlayerCellAccessible::rect() const {
  if (!board_) return {};
  const QRect cell = board_->CellRect(index_);
  // Readers expect screen coordinates, so the cell's board pixels are mapped to global ones.
  return QRect(board_->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::State PlayerCellAccessible::state() const {
  QAccessible::State state;
  if (!board_) return state;
  state.focusable = true;
  state.selectable = true;
  // A cell the grid has disabled reads as read-only.
  state.readOnly = !board_->grid()[index_].enabled;
  state.selected = board_->selected() == index_;
  // The cell is focused only when it is selected and the board itself has focus.
  state.focused = state.selected && board_->hasFocus();
  // The board not shown (the classic board is) is no part of what is on screen.
  state.invisible = !board_->isVisible();
  return state;
}

PlayerBoardAccessible::PlayerBoardAccessible(PlayerBoard* board) : QAccessibleWidget(board, QAccessible::Table) {}

PlayerBoardAccessible::~PlayerBoardAccessible() {
  // An id of 0 means the cell was never asked for, so there is nothing to delete.
  for (QAccessible::Id id : cells_) {
    if (id) QAccessible::deleteAccessibleInterface(id);
  }
}

PlayerBoard* PlayerBoardAccessible::board() const { return static_cast<PlayerBoard*>(widget()); }

QAccessibleInterface* PlayerBoardAccessible::child(int index) const {
  if (index < 0 || index >= kCellCount) return nullptr;
  // Cells are made when first asked for and registered with QAccessible. The id is kept in the
  // mutable array, so later calls return the same interface.
  if (!cells_[index]) {
    cells_[index] = QAccessible::registerAccessibleInterface(new PlayerCellAccessible(board(), index));
  }
  return QAccessible::accessibleInterface(cells_[index]);
}

int PlayerBoardAccessible::indexOfChild(const QAccessibleInterface* child) const {
  for (int index = 0; index < kCellCount; ++index) {
    // Only cells already made are searched; any cell interface handed out came from child(), so it
    // is among them.
    if (cells_[index] && QAccessible::accessibleInterface(cells_[index]) == child) return index;
  }
  return -1;
}

QAccessibleInterface* PlayerBoardAccessible::childAt(int x, int y) const {
  // Screen coordinates are mapped to the board's own, then the 81 cell rectangles are tested. A
  // point outside the square finds no cell.
  const QPoint local = board()->mapFromGlobal(QPoint(x, y));
  for (int index = 0; index < kCellCount; ++index) {
    if (board()->CellRect(index).contains(local)) return child(index);
  }
  return nullptr;
}

QAccessibleInterface* PlayerBoardAccessible::focusChild() const {
  return board()->hasFocus() ? child(board()->selected()) : nullptr;
}

BoardAnnouncer::BoardAnnouncer(PlayerBoard* board) : board_(board) {
  // Runs while PlayerBoard is being built. announcer_ is declared after game_, so grid() can
  // already be read here. The first changes are then compared with the cells as they were at
  // construction.
  for (int index = 0; index < kCellCount; ++index) said_[index] = SaidBy(index);
}

BoardAnnouncer::Said BoardAnnouncer::SaidBy(int index) const {
  return {NumberOf(*board_, index), DescriptionOf(*board_, index), !board_->grid()[index].enabled};
}

// Kept up to date always; told only to a listening reader, of a board on screen.
void BoardAnnouncer::CellsChanged(const std::bitset<kCellCount>& cells, bool searching) {
  // Cells are collected even during a search and are reported together by the first call made with
  // searching false.
  untold_ |= cells;
  if (searching) return;
  // said_ is updated even when nothing is told, so a reader that starts listening later hears only
  // changes made after that.
  const bool tell = QAccessible::isActive() && board_->isVisible();
  for (int index = 0; index < kCellCount; ++index) {
    if (!untold_.test(index)) continue;
    const Said now = SaidBy(index);
    if (tell) Tell(index, said_[index], now);
    said_[index] = now;
  }
  untold_.reset();
}

void BoardAnnouncer::Tell(int index, const Said& before, const Said& now) {
  QAccessibleInterface* cell = CellOf(index);
  // Without an interface for the cell there is no one to tell.
  if (!cell) return;
  if (before.number != now.number) {
    // The whole old number is replaced by the new one, starting at position 0.
    QAccessibleTextUpdateEvent event(cell, 0, before.number, now.number);
    QAccessible::updateAccessibility(&event);
  }
  if (before.marks != now.marks) {
    QAccessibleEvent event(cell, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
  }
  if (before.given != now.given) {
    // The event names readOnly as the state that changed, in either direction.
    QAccessible::State readOnly;
    readOnly.readOnly = true;
    QAccessibleStateChangeEvent event(cell, readOnly);
    QAccessible::updateAccessibility(&event);
  }
}

void BoardAnnouncer::SelectionMoved(int from, int to) {
  if (!QAccessible::isActive() || !board_->isVisible()) return;
  // The old cell loses the selection before the new one gains it, then the focus follows.
  const std::pair<int, QAccessible::Event> changes[] = {{from, QAccessible::SelectionRemove},
                                                       {to, QAccessible::SelectionAdd}};
  for (const auto& [index, kind] : changes) {
    if (QAccessibleInterface* cell = CellOf(index)) {
      QAccessibleEvent event(cell, kind);
      QAccessible::updateAccessibility(&event);
    }
  }
  FocusOnSelection();
}

// Screen readers follow the selected cell as the focus.
void BoardAnnouncer::FocusOnSelection() {
  if (!QAccessible::isActive() || !board_->hasFocus()) return;
  if (QAccessibleInterface* cell = CellOf(board_->selected())) {
    QAccessibleEvent focus(cell, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}

QAccessibleInterface* BoardAnnouncer::CellOf(int index) const {
  // Goes through the factory and the board's child(), so the cell interface is made if it does not
  // exist yet.
  QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(board_);
  return grid ? grid->child(index) : nullptr;
}

}  // namespace quilvane
