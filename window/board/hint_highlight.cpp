// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Paints the rings around the classic cells a hint names.

#include "board/hint_highlight.h"

#include <QPainter>

#include "board/cell_box.h"

namespace quilvane {
namespace {

const HintLook kLook{
    QColor(0xD0, 0x40, 0x00),  // a dark orange, clear on white, yellow and grey
    QColor(0x10, 0x50, 0xC0),  // a strong blue, told apart from the orange by colour-blind eyes too
    3,
    false,  // the classic cells show no marks in place
    {},
    {},
    {},
};

}  // namespace

HintHighlight::HintHighlight(const Game& game, const std::array<CellBox*, kCellCount>& cells, QWidget* grid)
    : QWidget(grid), game_(game), cells_(cells) {
  setObjectName("hintHighlight");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setGeometry(grid->rect());
  hide();
  game_.AddObserver(this);
}

HintHighlight::~HintHighlight() { game_.RemoveObserver(this); }

void HintHighlight::GameChanged(GameChanges changes) {
  if (!changes.Has(GameChange::Hint)) return;
  const std::optional<Hint>& hint = game_.shownHint();
  figure_ = hint ? FigureOf(*hint) : HintFigure{};
  const bool shown = !figure_.rings.empty() || !figure_.losing.empty();
  if (shown) {
    setGeometry(parentWidget()->rect());
    raise();
  }
  setVisible(shown);
  update();
}

void HintHighlight::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintHintFigure(painter, figure_, [this](int index) { return QRectF(cells_[index]->geometry()); }, kLook);
}

}  // namespace quilvane
