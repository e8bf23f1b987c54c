// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Turns a hint into rings, a numbered chain and struck candidates, and draws them.

#include "board/hint_figure.h"

#include <QPainter>
#include <algorithm>

namespace quilvane {
namespace {

// Whole pixels in from the cell's edge, so a thick ring stays crisp.
QRectF RingRect(const QRectF& cell, qreal width) {
  const int inset = static_cast<int>(width) / 2 + 1;
  return cell.adjusted(inset, inset, -inset - 1, -inset - 1);
}

// Thin lines from centre to centre, and each cell's place in the chain in
// its top left corner, small enough to leave the cell's own number readable.
void PaintChain(QPainter& painter, const std::vector<int>& chain, const std::function<QRectF(int)>& cellRect,
                const HintLook& look) {
  if (chain.size() < 2) return;
  painter.setPen(QPen(look.ring, 1, Qt::DashLine));
  for (std::size_t k = 1; k < chain.size(); ++k) {
    painter.drawLine(cellRect(chain[k - 1]).center(), cellRect(chain[k]).center());
  }
  QFont font = painter.font();
  font.setPixelSize(std::max(8, static_cast<int>(cellRect(chain.front()).height() / 5)));
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(look.ring);
  for (std::size_t k = 0; k < chain.size(); ++k) {
    const QRectF box = RingRect(cellRect(chain[k]), look.ringWidth).adjusted(look.ringWidth + 1, look.ringWidth, 0, 0);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, QString::number(k + 1));
  }
}

// Where a candidate's mark sits in its cell's 3 x 3 layout.
QRectF PlaceOf(const std::function<QRectF(int)>& cellRect, int cell, int digit) {
  const QRectF square = cellRect(cell);
  const qreal third = square.width() / 3;
  return QRectF(square.left() + (digit - 1) % 3 * third, square.top() + (digit - 1) / 3 * third, third, third);
}

QRectF Inside(const QRectF& place, qreal share) {
  const qreal inset = place.width() * share;
  return place.adjusted(inset, inset, -inset, -inset);
}

// A stroke across each candidate that goes.
void PaintStruck(QPainter& painter, const std::vector<Elimination>& struck,
                 const std::function<QRectF(int)>& cellRect, const HintLook& look) {
  painter.setPen(QPen(look.losing, std::max<qreal>(1.5, look.ringWidth * 0.6)));
  for (const Elimination& candidate : struck) {
    const QRectF inner = Inside(PlaceOf(cellRect, candidate.cell, candidate.digit), 0.2);
    painter.drawLine(inner.bottomLeft(), inner.topRight());
  }
}

// A ring round each of the pattern's candidates; colour B dashed, so the two
// colours differ in grey too.
void PaintCandidates(QPainter& painter, const std::vector<MarkedCandidate>& candidates,
                     const std::function<QRectF(int)>& cellRect, const HintLook& look) {
  for (const MarkedCandidate& candidate : candidates) {
    const QColor colour = candidate.role == CandidateRole::ColourA   ? look.colourA
                          : candidate.role == CandidateRole::ColourB ? look.colourB
                          : candidate.role == CandidateRole::Fin     ? look.fin
                                                                     : look.ring;
    QPen pen(colour, std::max<qreal>(1.5, look.ringWidth * 0.6));
    if (candidate.role == CandidateRole::ColourB) pen.setStyle(Qt::DashLine);
    painter.setPen(pen);
    painter.drawEllipse(Inside(PlaceOf(cellRect, candidate.cell, candidate.digit), 0.08));
  }
}

// A chain's links from candidate to candidate: strong ones solid, weak ones dashed.
void PaintLinks(QPainter& painter, const std::vector<ChainLink>& links, const std::function<QRectF(int)>& cellRect,
                const HintLook& look) {
  for (const ChainLink& link : links) {
    QPen pen(look.ring, std::max<qreal>(1.2, look.ringWidth * 0.45), link.strong ? Qt::SolidLine : Qt::DashLine);
    painter.setPen(pen);
    painter.drawLine(PlaceOf(cellRect, link.fromCell, link.fromDigit).center(),
                     PlaceOf(cellRect, link.toCell, link.toDigit).center());
  }
}

}  // namespace

HintFigure FigureOf(const Hint& hint) {
  HintFigure figure;
  for (const int index : hint.highlight) {
    const bool loses = std::find(hint.losing.begin(), hint.losing.end(), index) != hint.losing.end();
    (loses ? figure.losing : figure.rings).push_back(index);
  }
  if (hint.ordered) figure.chain = hint.pattern;
  figure.struck = hint.eliminations;
  figure.candidates = hint.candidates;
  figure.links = hint.links;
  return figure;
}

void PaintHintFigure(QPainter& painter, const HintFigure& figure, const std::function<QRectF(int)>& cellRect,
                     const HintLook& look) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(look.ring, look.ringWidth));
  for (const int index : figure.rings) painter.drawRect(RingRect(cellRect(index), look.ringWidth));
  painter.setPen(QPen(look.losing, look.ringWidth));
  for (const int index : figure.losing) painter.drawRect(RingRect(cellRect(index), look.ringWidth));
  painter.setRenderHint(QPainter::Antialiasing, true);
  if (!look.onCandidates || figure.links.empty()) PaintChain(painter, figure.chain, cellRect, look);
  if (look.onCandidates) {
    PaintCandidates(painter, figure.candidates, cellRect, look);
    PaintLinks(painter, figure.links, cellRect, look);
    PaintStruck(painter, figure.struck, cellRect, look);
  }
  painter.restore();
}

}  // namespace quilvane
