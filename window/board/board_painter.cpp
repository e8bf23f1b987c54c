// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Painting of the player's board from the grid model and the desktop palette.

#include "board/board_painter.h"

#include <QPainter>

#include "board/board_colours.h"
#include "board/hint_figure.h"
#include "marks/marks.h"

namespace quilvane {
namespace {

// What the board knows of the grid as a whole for one paint.
struct Reading {
  int selectedDigit = 0;
  std::bitset<kCellCount> repeated;
};

bool SharesUnit(int a, int b) {
  return RowOf(a) == RowOf(b) || ColumnOf(a) == ColumnOf(b) || BoxOf(a) == BoxOf(b);
}

QColor BackgroundOf(const BoardScene& scene, const Reading& reading, const BoardColours& colours, int index) {
  if (index == scene.selected) return colours.selected;
  if (scene.highlights.digit && reading.selectedDigit && EntryDigit(scene.grid[index]) == reading.selectedDigit) {
    return colours.sameDigit;
  }
  if (scene.highlights.units && SharesUnit(index, scene.selected)) return colours.unit;
  return colours.base;
}

QFont FontOfSize(qreal pixels, QFont::Weight weight) {
  QFont font;
  font.setPixelSize(std::max(1, qRound(pixels)));
  font.setWeight(weight);
  return font;
}

void PaintNumber(QPainter& painter, const QRectF& cell, const Cell& content, QColor ink, const QColor& background) {
  const bool given = !content.enabled;
  painter.setFont(FontOfSize(cell.height() * 0.6, given ? QFont::Bold : QFont::Normal));
  painter.setPen(ReadableOn(ink, background));
  painter.drawText(cell, Qt::AlignCenter, QString::fromStdString(content.text));
}

// A number that differs from the solution: in the repeats' red, struck through.
void PaintMistake(QPainter& painter, const QRectF& cell, const Cell& content, const BoardColours& colours,
                  const QColor& background) {
  const QColor ink = ReadableOn(colours.repeat, background);
  PaintNumber(painter, cell, content, ink, background);
  painter.setPen(QPen(ink, std::max<qreal>(1.5, cell.width() / 24)));
  const QRectF inner = cell.adjusted(cell.width() * 0.2, cell.height() * 0.2, -cell.width() * 0.2, -cell.height() * 0.2);
  painter.drawLine(inner.bottomLeft(), inner.topRight());
}

void PaintMarks(QPainter& painter, const QRectF& cell, DigitMask marks, const BoardScene& scene, const Reading& reading,
                const BoardColours& colours, const QColor& background) {
  // A touch heavier than regular, so that strokes this small keep a solid core.
  painter.setFont(FontOfSize(cell.height() * 0.3, QFont::Medium));
  const qreal third = cell.width() / 3;
  for (int digit = 1; digit <= 9; ++digit) {
    if (!(marks & DigitBit(digit))) continue;
    const QRectF place(cell.left() + (digit - 1) % 3 * third, cell.top() + (digit - 1) / 3 * third, third, third);
    QColor under = background;
    if (scene.highlights.digit && digit == reading.selectedDigit) {
      under = colours.sameDigit;
      painter.fillRect(place.adjusted(1, 1, -1, -1), under);
    }
    painter.setPen(ReadableOn(colours.given, under));
    painter.drawText(place, Qt::AlignCenter, QString::number(digit));
  }
}

// Small text that is not marks is shown as it is, as the classic board would.
void PaintOtherSmallText(QPainter& painter, const QRectF& cell, const Cell& content, const BoardColours& colours,
                         const QColor& background) {
  painter.setFont(FontOfSize(cell.height() * 0.27, QFont::Normal));
  painter.setPen(ReadableOn(colours.given, background));
  const QRectF inside = cell.adjusted(3, 0, -3, 0);
  const QString text = painter.fontMetrics().elidedText(QString::fromStdString(content.text), Qt::ElideRight,
                                                         qRound(inside.width()));
  painter.drawText(inside, Qt::AlignLeft | Qt::AlignVCenter, text);
}

void PaintCell(QPainter& painter, const BoardScene& scene, const Reading& reading, const BoardColours& colours,
               int index) {
  const QRectF cell = CellSquare(scene.square, index);
  const QColor background = BackgroundOf(scene, reading, colours, index);
  painter.fillRect(cell, background);
  const Cell& content = scene.grid[index];
  if (content.text.empty()) return;
  if (HoldsEntry(content)) {
    QColor ink = content.enabled ? colours.entry : colours.given;
    if (scene.highlights.repeats && reading.repeated.test(index)) ink = colours.repeat;
    if (scene.mistakes.test(index)) return PaintMistake(painter, cell, content, colours, background);
    return PaintNumber(painter, cell, content, ink, background);
  }
  if (const std::optional<DigitMask> marks = MarksOf(content)) {
    return PaintMarks(painter, cell, *marks, scene, reading, colours, background);
  }
  PaintOtherSmallText(painter, cell, content, colours, background);
}

void PaintLines(QPainter& painter, const QRectF& square, const BoardColours& colours) {
  const qreal pitch = square.width() / 9;
  for (int line = 1; line < 9; ++line) {
    if (line % 3 == 0) continue;
    painter.setPen(QPen(colours.thinLine, 1));
    painter.drawLine(QPointF(square.left() + line * pitch, square.top()),
                     QPointF(square.left() + line * pitch, square.bottom()));
    painter.drawLine(QPointF(square.left(), square.top() + line * pitch),
                     QPointF(square.right(), square.top() + line * pitch));
  }
  painter.setPen(QPen(colours.thickLine, 2.5));
  for (int line = 0; line <= 9; line += 3) {
    painter.drawLine(QPointF(square.left() + line * pitch, square.top()),
                     QPointF(square.left() + line * pitch, square.bottom()));
    painter.drawLine(QPointF(square.left(), square.top() + line * pitch),
                     QPointF(square.right(), square.top() + line * pitch));
  }
}

// The selection is framed, dashed in marking mode, and only while the board has the focus.
void PaintSelection(QPainter& painter, const BoardScene& scene, const BoardColours& colours) {
  if (!scene.focused) return;
  QPen pen(colours.thickLine, 3, scene.markingMode ? Qt::DashLine : Qt::SolidLine);
  painter.setPen(pen);
  painter.drawRect(CellSquare(scene.square, scene.selected).adjusted(2, 2, -2, -2));
}

// The same figure as the classic board's rings, in the desktop's colours,
// with the candidates that go struck out where their marks sit.
void PaintHint(QPainter& painter, const BoardScene& scene, const BoardColours& colours) {
  if (!scene.hint) return;
  const HintLook look{colours.hintRing, colours.hintLosing, 3, true};
  PaintHintFigure(painter, FigureOf(*scene.hint), [&scene](int index) { return CellSquare(scene.square, index); },
                  look);
}

}  // namespace

QRectF CellSquare(const QRectF& square, int index) {
  const qreal pitch = square.width() / 9;
  return QRectF(square.left() + ColumnOf(index) * pitch, square.top() + RowOf(index) * pitch, pitch, pitch);
}

void PaintBoard(QPainter& painter, const BoardScene& scene, const QPalette& palette) {
  const BoardColours colours(palette);
  Reading reading;
  reading.selectedDigit = EntryDigit(scene.grid[scene.selected]);
  if (scene.highlights.repeats) reading.repeated = scene.repeated;
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (int index = 0; index < kCellCount; ++index) PaintCell(painter, scene, reading, colours, index);
  painter.setRenderHint(QPainter::Antialiasing, true);
  PaintLines(painter, scene.square, colours);
  PaintSelection(painter, scene, colours);
  PaintHint(painter, scene, colours);
}

}  // namespace quilvane
