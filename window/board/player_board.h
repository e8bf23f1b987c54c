// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// PlayerBoard: the painted board for players, a second view of the game.

#include <QWidget>

#include "board/board_painter.h"
#include "board/player_board_accessible.h"
#include "game/game.h"

namespace quilvane {

// Draws the game's grid as square cells that grow with the window, and
// hands keys and clicks to the game as its commands (a digit, a clear, a
// mark, pause). Any cell, a given too, can be selected; the selection and
// the marking mode are the board's own.
class PlayerBoard : public QWidget, public GameObserver {
  Q_OBJECT

 public:
  PlayerBoard(Game& game, QWidget* parent);
  ~PlayerBoard() override;

  const Grid& grid() const { return game_.grid(); }
  int selected() const { return selected_; }
  void Select(int index);
  bool markingMode() const { return markingMode_; }
  void SetMarkingMode(bool on);
  void SetHighlights(const Highlights& highlights);
  // What typing a digit or a clearing key does to the selected cell: the
  // digit placed, or in marking mode its mark toggled; the cell emptied.
  void EnterDigit(int digit);
  void ClearSelected();
  // While paused the board hides every number and takes no key but P.
  bool paused() const { return game_.Paused(); }
  // Where a cell is drawn, in the board's pixels.
  QRect CellRect(int index) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void markingModeChanged(bool on);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void CellsChanged(const std::bitset<kCellCount>& cells) override;
  void GameChanged(GameChanges changes) override;

 private:
  QRectF Square() const;
  int CellAt(const QPoint& point) const;
  bool TypeKey(const QKeyEvent& event);
  bool MoveKey(const QKeyEvent& event);
  void OpenMarkPicker(const QPoint& where);
  void PaintPaused(QPainter& painter);

  Game& game_;
  int selected_ = 0;
  bool markingMode_ = false;
  Highlights highlights_;
  BoardAnnouncer announcer_{this};
};

}  // namespace quilvane
