// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// PlayerBoard: the painted board for players, a second view of the grid model.

#include <QWidget>
#include <vector>

#include "board/board_painter.h"
#include "grid/grid_model.h"

namespace quilvane {

// Draws the grid as square cells that grow with the window, and turns keys
// and clicks into requests (a digit, a clear, a mark) that the window carries
// out on the grid. It never changes the grid itself. Any cell, a given too,
// can be selected; the selection is the board's own.
class PlayerBoard : public QWidget {
  Q_OBJECT

 public:
  PlayerBoard(const Grid& grid, QWidget* parent);

  const Grid& grid() const { return grid_; }
  int selected() const { return selected_; }
  void Select(int index);
  bool markingMode() const { return markingMode_; }
  void SetMarkingMode(bool on);
  void SetHighlights(const Highlights& highlights);
  // While paused the board hides every number and takes no key but P.
  bool paused() const { return paused_; }
  void SetPaused(bool on);
  // Rings the cells a hint is about until the next key or click on the board.
  void ShowHint(const std::vector<int>& cells);
  // Where a cell is drawn, in the board's pixels.
  QRect CellRect(int index) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void digitTyped(int index, int digit);
  void clearAsked(int index);
  void markToggled(int index, int digit);
  void markingModeChanged(bool on);
  void pauseAsked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QRectF Square() const;
  int CellAt(const QPoint& point) const;
  bool TypeKey(const QKeyEvent& event);
  bool MoveKey(const QKeyEvent& event);
  void OpenMarkPicker(const QPoint& where);
  void TellSelectionMoved();
  void PaintPaused(QPainter& painter);

  const Grid& grid_;
  int selected_ = 0;
  bool markingMode_ = false;
  bool paused_ = false;
  Highlights highlights_;
  std::bitset<kCellCount> hint_;
};

}  // namespace quilvane
