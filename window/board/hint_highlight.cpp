// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Paints the rings around the cells a hint names.

#include "board/hint_highlight.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <algorithm>

#include "board/cell_box.h"

namespace quilvane {
namespace {

const QColor kRing(0xD0, 0x40, 0x00);    // a dark orange, clear on white, yellow and grey
const QColor kLosing(0x10, 0x50, 0xC0);  // a strong blue, told apart from the orange by
                                         // colour-blind eyes too
constexpr int kRingWidth = 3;

QRect RingRect(const CellBox* cell) {
  const int inset = kRingWidth / 2 + 1;
  return cell->geometry().adjusted(inset, inset, -inset - 1, -inset - 1);
}

}  // namespace

HintHighlight::HintHighlight(QWidget* grid) : QWidget(grid) {
  setObjectName("hintHighlight");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(grid->rect());
  hide();
}

void HintHighlight::Show(const std::vector<CellBox*>& rings, const std::vector<CellBox*>& losing,
                         const std::vector<CellBox*>& chain) {
  rings_ = rings;
  losing_ = losing;
  chain_ = chain;
  setGeometry(parentWidget()->rect());
  raise();
  show();
  update();
  qApp->installEventFilter(this);
}

void HintHighlight::Clear() {
  if (rings_.empty() && losing_.empty() && isHidden()) return;
  qApp->removeEventFilter(this);
  rings_.clear();
  losing_.clear();
  chain_.clear();
  hide();
}

void HintHighlight::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(kRing, kRingWidth));
  for (const CellBox* cell : rings_) painter.drawRect(RingRect(cell));
  painter.setPen(QPen(kLosing, kRingWidth));
  for (const CellBox* cell : losing_) painter.drawRect(RingRect(cell));
  DrawChain(painter);
}

// Thin lines from centre to centre, and each cell's place in the chain in
// its top left corner, small enough to leave the cell's own number readable.
void HintHighlight::DrawChain(QPainter& painter) const {
  if (chain_.size() < 2) return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kRing, 1, Qt::DashLine));
  for (std::size_t k = 1; k < chain_.size(); ++k) {
    painter.drawLine(chain_[k - 1]->geometry().center(), chain_[k]->geometry().center());
  }
  QFont font = painter.font();
  font.setPixelSize(std::max(8, chain_.front()->height() / 5));
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(kRing);
  for (std::size_t k = 0; k < chain_.size(); ++k) {
    const QRect box = RingRect(chain_[k]).adjusted(kRingWidth + 1, kRingWidth, 0, 0);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, QString::number(k + 1));
  }
}

// Looks at every event of the program while rings are shown, and lets each
// go on its way: the key or click that clears the rings still does its work.
bool HintHighlight::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) Clear();
  return false;
}

}  // namespace quilvane
