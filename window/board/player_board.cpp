// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The player's board: selection, keys, clicks and painting.

#include "board/player_board.h"

#include <QCoreApplication>
#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "board/digit_keys.h"
#include "board/mark_picker.h"
#include "marks/marks.h"

namespace quilvane {
namespace {

// Used by minimumSizeHint: 9 × 28 + 4 = 256 pixels a side, the 4 being the room Square() keeps for
// the outer line.
constexpr int kMinimumCell = 28;
// Used by sizeHint: 9 × 52 + 4 = 472 pixels a side.
constexpr int kPreferredCell = 52;

// Where an arrow, Home or End leads from a cell; nothing for other keys.
// Moves stop at the grid's edges.
std::optional<int> CellAfterKey(int from, int key) {
  const int row = RowOf(from), column = ColumnOf(from);
  switch (key) {
    // At an edge the clamp returns the cell itself: Up from row 0, column 3 gives IndexOf(0, 3),
    // and Select then returns without repainting or announcing.
    case Qt::Key_Up: return IndexOf(std::max(row - 1, 0), column);
    case Qt::Key_Down: return IndexOf(std::min(row + 1, 8), column);
    case Qt::Key_Left: return IndexOf(row, std::max(column - 1, 0));
    case Qt::Key_Right: return IndexOf(row, std::min(column + 1, 8));
    case Qt::Key_Home: return IndexOf(row, 0);
    case Qt::Key_End: return IndexOf(row, 8);
    default: return std::nullopt;
  }
}

// Digit 0 also clears, but TypeKey checks for it on its own, before this.
bool ClearsCell(int key) {
  return key == Qt::Key_Backspace || key == Qt::Key_Delete || key == Qt::Key_Space;
}

}  // namespace

// Registers the accessibility factory, which does nothing after the first call, so screen readers
// see this board as a table of cells.
PlayerBoard::PlayerBoard(Game& game, QWidget* parent) : QWidget(parent), game_(game) {
  InstallPlayerBoardAccessibility();
  setObjectName("playerBoard");
  setAccessibleName(QCoreApplication::translate("PlayerBoard", "Sudoku grid"));
  setFocusPolicy(Qt::StrongFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  // Paired with RemoveObserver in the destructor, so the game never calls a destroyed board.
  game_.AddObserver(this);
}

PlayerBoard::~PlayerBoard() { game_.RemoveObserver(this); }

void PlayerBoard::CellsChanged(const std::bitset<kCellCount>& cells) {
  update();
  // During a search the announcer only collects the cells and tells them once the search has
  // ended.
  announcer_.CellsChanged(cells, game_.Searching());
}

void PlayerBoard::GameChanged(GameChanges changes) {
  if (changes.Has(GameChange::Hint) || changes.Has(GameChange::Clock)) update();
  // Pausing hides every number, and going on shows them again.
  if (changes.Has(GameChange::Clock)) announcer_.CellsChanged(std::bitset<kCellCount>().set(), game_.Searching());
}

void PlayerBoard::Select(int index) {
  // Stops the repaint and the selection events when the cell does not change.
  if (index == selected_) return;
  const int from = selected_;
  selected_ = index;
  update();
  announcer_.SelectionMoved(from, index);
}

void PlayerBoard::SetMarkingMode(bool on) {
  if (on == markingMode_) return;
  markingMode_ = on;
  update();
  // Emitted only on a real change, so each N press gives exactly one signal.
  emit markingModeChanged(on);
}

void PlayerBoard::SetHighlights(const Highlights& highlights) {
  highlights_ = highlights;
  update();
}

QRect PlayerBoard::CellRect(int index) const { return CellSquare(Square(), index).toAlignedRect(); }

QSize PlayerBoard::sizeHint() const { return QSize(9 * kPreferredCell + 4, 9 * kPreferredCell + 4); }
QSize PlayerBoard::minimumSizeHint() const { return QSize(9 * kMinimumCell + 4, 9 * kMinimumCell + 4); }

// The largest square that fits, centred, with room for the outer line, on
// whole pixels so that every cell is as tall as it is wide and lines stay sharp.
QRectF PlayerBoard::Square() const {
  // Example: a 500 × 470 widget gives floor((470 − 4) / 9) = 51 pixels a cell and a side of 459,
  // so left = floor(41 / 2) = 20 and top = floor(11 / 2) = 5.
  const qreal side = std::floor((std::min(width(), height()) - 4) / 9.0) * 9;
  return QRectF(std::floor((width() - side) / 2), std::floor((height() - side) / 2), side, side);
}

int PlayerBoard::CellAt(const QPoint& point) const {
  const QRectF square = Square();
  if (!square.contains(point)) return -1;
  // The min keeps a point on the right or bottom edge, which contains() accepts, in column or row
  // 8. Example: left 20, width 459, x = 122 gives 102 × 9 / 459 = 2.
  const int column = std::min(8, static_cast<int>((point.x() - square.left()) * 9 / square.width()));
  const int row = std::min(8, static_cast<int>((point.y() - square.top()) * 9 / square.height()));
  return IndexOf(row, column);
}

void PlayerBoard::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  // Returns before the scene is built, so nothing of the grid is drawn while paused.
  if (game_.Paused()) return PaintPaused(painter);
  const BoardScene scene{game_.grid(),      Square(),        selected_,
                         hasFocus(),        markingMode_,    highlights_,
                         game_.shownHint(), game_.Repeats(), game_.ShowsMistakes() ? game_.Mistakes() : std::bitset<kCellCount>()};
  PaintBoard(painter, scene, palette());
}

// A paused board hides the grid, so nothing of the puzzle can be studied
// while the clock stands still.
void PlayerBoard::PaintPaused(QPainter& painter) {
  const QRectF square = Square();
  painter.fillRect(square, palette().color(QPalette::Base));
  painter.setPen(QPen(palette().color(QPalette::Text), 2));
  painter.drawRect(square);
  QFont font = painter.font();
  // The text scales with the board, with 12 pixels as the floor: a 459-pixel square gives 28.
  font.setPixelSize(std::max(12, static_cast<int>(square.height() / 16)));
  painter.setFont(font);
  painter.drawText(square, Qt::AlignCenter | Qt::TextWordWrap, QCoreApplication::translate("PlayerBoard", "Paused\nPress P to go on"));
}

void PlayerBoard::keyPressEvent(QKeyEvent* event) {
  // Only Shift and Keypad may be held. Ctrl or Alt combinations are not plain, so the board does
  // not use them. Shift+3 is plain; Ctrl+3 is not.
  const bool plain = (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
  // P without Shift toggles the pause even while paused. It is the only key that works then.
  const bool pauseKey = plain && event->key() == Qt::Key_P && !(event->modifiers() & Qt::ShiftModifier);
  if (pauseKey) {
    game_.SetPaused(!game_.Paused());
    return event->accept();
  }
  // Every other key is swallowed while paused, so nothing can change the hidden grid.
  if (game_.Paused()) return event->accept();
  if (plain && (TypeKey(*event) || MoveKey(*event))) return event->accept();
  QWidget::keyPressEvent(event);
}

// Digits, clearing keys and N (P is the window's). No key is ever warned about.
bool PlayerBoard::TypeKey(const QKeyEvent& event) {
  const int digit = DigitOfKey(event);
  const bool shift = event.modifiers() & Qt::ShiftModifier;
  // With Shift, a digit toggles its mark whatever the marking mode. Without Shift, it goes through
  // EnterDigit, which follows the mode.
  if (digit >= 1 && shift) {
    game_.ToggleMark(selected_, digit);
  } else if (digit >= 1) {
    EnterDigit(digit);
  } else if (digit == 0 || ClearsCell(event.key())) {
    ClearSelected();
  } else if (event.key() == Qt::Key_N && !shift) {
    SetMarkingMode(!markingMode_);
  } else {
    return false;
  }
  return true;
}

void PlayerBoard::EnterDigit(int digit) {
  if (markingMode_) return game_.ToggleMark(selected_, digit);
  game_.PlaceDigit(selected_, digit);
}

void PlayerBoard::ClearSelected() { game_.ClearCell(selected_); }

bool PlayerBoard::MoveKey(const QKeyEvent& event) {
  // Shift with an arrow is not a move. Refusing it here lets keyPressEvent pass it to QWidget.
  if (event.modifiers() & Qt::ShiftModifier) return false;
  const std::optional<int> target = CellAfterKey(selected_, event.key());
  if (!target) return false;
  Select(*target);
  return true;
}

// A click on a paused board goes on.
void PlayerBoard::mousePressEvent(QMouseEvent* event) {
  // The click only ends the pause and is consumed; no cell is selected by it.
  if (game_.Paused()) {
    game_.SetPaused(false);
    return event->accept();
  }
  const int index = CellAt(event->position().toPoint());
  // Clicks in the margin around the square go to QWidget.
  if (index < 0) return QWidget::mousePressEvent(event);
  // Focus comes first so that Select's announcement, which reports focus only while the board has
  // it, also moves the reader's focus to the clicked cell.
  setFocus(Qt::MouseFocusReason);
  Select(index);
  // Only a cell that can take marks offers them.
  if (event->button() == Qt::RightButton && game_.MayMark(index)) OpenMarkPicker(event->globalPosition().toPoint());
}

void PlayerBoard::OpenMarkPicker(const QPoint& where) {
  // A cell with no readable marks opens the menu with no digit checked.
  const DigitMask marks = MarksOf(grid()[selected_]).value_or(0);
  // The index is copied before the menu's event loop runs, so the toggle goes to the cell the menu
  // was opened for.
  const int index = selected_;
  if (const std::optional<int> digit = PickMark(marks, where, this)) {
    game_.ToggleMark(index, *digit);
  }
}

void PlayerBoard::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // The scene depends on hasFocus(), so focus changes need a repaint.
  update();
  announcer_.FocusOnSelection();
}

void PlayerBoard::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

}  // namespace quilvane
