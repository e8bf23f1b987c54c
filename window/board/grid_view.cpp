// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Draws the grid model's changed cells into the cell boxes.

#include "board/grid_view.h"

#include "board/cell_box.h"

namespace quilvane {

GridView::GridView(Grid& grid, const std::array<CellBox*, kCellCount>& boxes) : grid_(grid), boxes_(boxes) {
  for (CellBox* box : boxes_) {
    // The user's typing, pasting and undo reach the grid as they happen.
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [this, box](const QString& text) { TakeTypedText(box->index(), text); });
  }
  Refresh();
}

void GridView::Refresh() {
  const std::bitset<kCellCount> changed = grid_.TakeChanges();
  if (changed.none()) return;
  if (board_) board_->update();
  drawing_ = true;
  for (int index = 0; index < kCellCount; ++index) {
    if (changed.test(index)) Draw(index);
  }
  drawing_ = false;
}

void GridView::Draw(int index) {
  const Cell& cell = grid_[index];
  CellBox* box = boxes_[index];
  const QString text = QString::fromStdString(cell.text);
  if (box->text() != text) box->setText(text);
  if (box->isEnabled() != cell.enabled) box->setEnabled(cell.enabled);
  QFont font = box->font();
  if (font.pointSize() != cell.points || font.bold() != cell.bold) {
    font.setPointSize(cell.points);
    font.setBold(cell.bold);
    box->setFont(font);
  }
  const Qt::Alignment alignment = cell.centred ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter);
  if (box->alignment() != alignment) box->setAlignment(alignment);
}

void GridView::TakeTypedText(int index, const QString& text) {
  if (drawing_) return;
  if (typed_) return typed_(index, text.toStdString());
  grid_.TakeTypedText(index, text.toStdString());
}

}  // namespace quilvane
