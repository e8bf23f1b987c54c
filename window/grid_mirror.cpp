/*
 * Keeps each cell's text and look apart from its CellBox and copies only the changed cells to the
 * boxes in Flush. Edit marks a cell stale, and Show changes a box's property only where it differs
 * from the cell. Typed text flows the other way, through textChanged into the cells, except while
 * Flush itself is setting text.
 */
#include "grid_mirror.h"

#include "cell_box.h"

namespace quilvane {

GridMirror::GridMirror(const std::array<CellBox*, kCellCount>& boxes) : boxes_(boxes) {
  for (CellBox* box : boxes_) {
    // The user's typing, pasting and undo reach the grid as they happen.
    QObject::connect(box, &QLineEdit::textChanged, box,
                     [this, box](const QString& text) { TakeTypedText(box->index(), text); });
    // Every cell starts stale, so the Flush just below shows the default CellState in every box.
    stale_.set(box->index());
  }
  Flush();
}

void GridMirror::Flush() {
  if (stale_.none()) return;
  flushing_ = true;
  for (int index = 0; index < kCellCount; ++index) {
    if (stale_.test(index)) Show(index);
  }
  stale_.reset();
  flushing_ = false;
}

void GridMirror::Show(int index) {
  const CellState& cell = cells_[index];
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

void GridMirror::TakeTypedText(int index, const QString& text) {
  // Skipped during Flush, because setText there fires textChanged with the cell's own text, which
  // must not be written back.
  if (!flushing_) cells_[index].text = text.toStdString();
}

}  // namespace quilvane
