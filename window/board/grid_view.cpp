// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Draws the grid's changed cells into the cell boxes, and hands typing to the game.

#include "board/grid_view.h"

#include "board/cell_box.h"

namespace quilvane {

GridView::GridView(Game& game, const std::array<CellBox*, kCellCount>& boxes) : game_(game), boxes_(boxes) {
  for (CellBox* box : boxes_) {
    // The user's typing, pasting and undo in a cell reach the game as they happen.
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [this, box](const QString& text) { TakeTypedText(box->index(), text); });
  }
  game_.AddObserver(this);
  CellsChanged(std::bitset<kCellCount>().set());
}

GridView::~GridView() { game_.RemoveObserver(this); }

void GridView::CellsChanged(const std::bitset<kCellCount>& cells) {
  drawing_ = true;
  for (int index = 0; index < kCellCount; ++index) {
    if (cells.test(index)) Draw(index);
  }
  drawing_ = false;
}

void GridView::Draw(int index) {
  const Cell& cell = game_.grid()[index];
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
  if (!drawing_) game_.TakeTypedText(index, text.toStdString());
}

}  // namespace quilvane
