// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Paints the rings around the cells a hint names.

#include "board/hint_highlight.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include "board/cell_box.h"

namespace quilvane {
namespace {

const QColor kRing(0xD0, 0x40, 0x00);  // a dark orange, clear on white, yellow and grey
constexpr int kRingWidth = 3;

}  // namespace

HintHighlight::HintHighlight(QWidget* grid) : QWidget(grid) {
  setObjectName("hintHighlight");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(grid->rect());
  hide();
}

void HintHighlight::Show(const std::vector<CellBox*>& cells) {
  cells_ = cells;
  setGeometry(parentWidget()->rect());
  raise();
  show();
  update();
  qApp->installEventFilter(this);
}

void HintHighlight::Clear() {
  if (cells_.empty() && isHidden()) return;
  qApp->removeEventFilter(this);
  cells_.clear();
  hide();
}

void HintHighlight::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(kRing, kRingWidth));
  for (const CellBox* cell : cells_) {
    const int inset = kRingWidth / 2 + 1;
    painter.drawRect(cell->geometry().adjusted(inset, inset, -inset - 1, -inset - 1));
  }
}

// Looks at every event of the program while rings are shown, and lets each
// go on its way: the key or click that clears the rings still does its work.
bool HintHighlight::eventFilter(QObject*, QEvent* event) {
  if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) Clear();
  return false;
}

}  // namespace quilvane
