// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Painting of the player's board from the grid model and the desktop palette, and of
// the same grid on paper, with one drawing of lines, numbers and marks.

#include "board/board_painter.h"

#include <QPainter>

#include "board/board_colours.h"
#include "board/hint_figure.h"
#include "marks/marks.h"

namespace quilvane {
namespace {

// What the board knows of the grid as a whole for one paint.
struct Reading {
  // The digit in the selected cell as EntryDigit reads it; zero never matches, because
  // BackgroundOf tests it before comparing and marks run only from 1 to 9.
  int selectedDigit = 0;
  // Copied from the scene only when the repeats highlight is on; otherwise every bit stays clear,
  // so no cell takes the repeat ink.
  std::bitset<kCellCount> repeated;
};

// A cell shares every unit with itself, so BackgroundOf must test for the selected cell before it
// asks this.
bool SharesUnit(int a, int b) {
  return RowOf(a) == RowOf(b) || ColumnOf(a) == ColumnOf(b) || BoxOf(a) == BoxOf(b);
}

// The order of the tests sets the priority: selected, then same digit, then unit, then base. A
// cell in the selected row holding the selected digit gets sameDigit, not unit.
QColor BackgroundOf(const BoardScene& scene, const Reading& reading, const BoardColours& colours, int index) {
  if (index == scene.selected) return colours.selected;
  if (scene.highlights.digit && reading.selectedDigit && EntryDigit(scene.grid[index]) == reading.selectedDigit) {
    return colours.sameDigit;
  }
  if (scene.highlights.units && SharesUnit(index, scene.selected)) return colours.unit;
  return colours.base;
}

// The pixel size is rounded and floored at 1, so a tiny cell still gets a usable font; a 52-pixel
// cell at 0.6 asks for 31.2 and gets 31.
QFont SizedFont(const QFont& typeface, qreal pixels, QFont::Weight weight) {
  QFont font = typeface;
  font.setPixelSize(std::max(1, qRound(pixels)));
  font.setWeight(weight);
  return font;
}

// A number that differs from the solution: in the repeats' red, struck through.
void PaintMistake(QPainter& painter, const QRectF& cell, const CellFace& face, const QColor& ink) {
  // The number uses the default GridType. The stroke is at least 1.5 wide, or a 24th of the cell:
  // 2.17 for 52 pixels. It runs corner to corner inside a 20% inset, 10.4 pixels for 52.
  PaintNumber(painter, cell, face, ink, GridType{QFont()});
  painter.setPen(QPen(ink, std::max<qreal>(1.5, cell.width() / 24)));
  const qreal inset = cell.width() * 0.2;
  const QRectF inner = cell.adjusted(inset, inset, -inset, -inset);
  painter.drawLine(inner.bottomLeft(), inner.topRight());
}

void PaintCell(QPainter& painter, const BoardScene& scene, const Reading& reading, const BoardColours& colours,
               int index) {
  // The background is filled first, and every ink below is chosen with ReadableOn against that
  // background, so text never sits on a colour it was not checked against.
  const QRectF cell = CellSquare(scene.square, index);
  const QColor background = BackgroundOf(scene, reading, colours, index);
  painter.fillRect(cell, background);
  const CellFace face = FaceOf(scene.grid[index]);
  const GridType type{QFont()};
  switch (face.kind) {
    // An empty cell shows only its background.
    case CellFace::Kind::Empty: return;
    case CellFace::Kind::Given:
    case CellFace::Kind::Entry: {
      QColor ink = face.kind == CellFace::Kind::Entry ? colours.entry : colours.given;
      // The repeat ink replaces the given or entry ink, but a mistake returns before it is used. A
      // mistake is drawn in the repeat colour, struck through, whether or not repeats are
      // highlighted.
      if (scene.highlights.repeats && reading.repeated.test(index)) ink = colours.repeat;
      if (scene.mistakes.test(index)) return PaintMistake(painter, cell, face, ReadableOn(colours.repeat, background));
      return PaintNumber(painter, cell, face, ReadableOn(ink, background), type);
    }
    case CellFace::Kind::Marks:
      // When the digit highlight is on and a mark equals the selected digit, its place is filled 1
      // pixel inside its edges with sameDigit before the digit is drawn. Its ink is then checked
      // against that fill rather than the cell's background.
      return PaintMarks(painter, cell, face.marks, type, [&](int digit, const QRectF& place) {
        if (!scene.highlights.digit || digit != reading.selectedDigit) return ReadableOn(colours.given, background);
        painter.fillRect(place.adjusted(1, 1, -1, -1), colours.sameDigit);
        return ReadableOn(colours.given, colours.sameDigit);
      });
    case CellFace::Kind::SmallText:
      return PaintSmallText(painter, cell, face.text, ReadableOn(colours.given, background), type);
  }
}

// The selection is framed, dashed in marking mode, and only while the board has the focus.
void PaintSelection(QPainter& painter, const BoardScene& scene, const BoardColours& colours) {
  // Without the focus no frame is drawn at all.
  if (!scene.focused) return;
  QPen pen(colours.thickLine, 3, scene.markingMode ? Qt::DashLine : Qt::SolidLine);
  painter.setPen(pen);
  // Inset 2 pixels from the cell's edges, so the 3-pixel pen lies almost wholly inside the
  // selected cell.
  painter.drawRect(CellSquare(scene.square, scene.selected).adjusted(2, 2, -2, -2));
}

// The same figure as the classic board's rings, in the desktop's colours,
// with the candidates that go struck out where their marks sit.
void PaintHint(QPainter& painter, const BoardScene& scene, const BoardColours& colours) {
  // Nothing is drawn when no hint is on show.
  if (!scene.hint) return;
  const HintLook look{colours.hintRing, colours.hintLosing, 3, true, colours.colourA, colours.colourB, colours.fin};
  // The figure is placed through CellSquare, so its rings line up with the cells painted above.
  PaintHintFigure(painter, FigureOf(*scene.hint), [&scene](int index) { return CellSquare(scene.square, index); },
                  look);
}

}  // namespace

QRectF CellSquare(const QRectF& square, int index) {
  // Only the width is read, so the square is taken to be square. In a 468-pixel square at (10, 10)
  // the pitch is 52, and the cell in row 2, column 4 starts at (218, 114).
  const qreal pitch = square.width() / 9;
  return QRectF(square.left() + ColumnOf(index) * pitch, square.top() + RowOf(index) * pitch, pitch, pitch);
}

void PaintBoard(QPainter& painter, const BoardScene& scene, const QPalette& palette) {
  // The colours are built from the palette on every paint, so a palette change shows at the next
  // repaint. Cells go first, then the lines over them, then the selection frame, then the hint on
  // top.
  const BoardColours colours(palette);
  Reading reading;
  reading.selectedDigit = EntryDigit(scene.grid[scene.selected]);
  if (scene.highlights.repeats) reading.repeated = scene.repeated;
  // Antialiasing is off for the fills, so cell squares at fractional positions get hard edges. It
  // is turned back on for the lines and figures.
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (int index = 0; index < kCellCount; ++index) PaintCell(painter, scene, reading, colours, index);
  painter.setRenderHint(QPainter::Antialiasing, true);
  PaintGridLines(painter, scene.square, GridLines{colours.thinLine, colours.thickLine, 1, 2.5});
  PaintSelection(painter, scene, colours);
  PaintHint(painter, scene, colours);
}

CellFace FaceOf(const Cell& cell) {
  // Empty text gives an Empty face whatever else the cell holds.
  if (cell.text.empty()) return {};
  const QString text = QString::fromStdString(cell.text);
  // An entry in a disabled cell is a locked given; an enabled one is the player's.
  if (HoldsEntry(cell)) return {cell.enabled ? CellFace::Kind::Entry : CellFace::Kind::Given, text};
  if (const std::optional<DigitMask> marks = MarksOf(cell)) return {CellFace::Kind::Marks, {}, *marks};
  return {CellFace::Kind::SmallText, text};
}

// Temporary text is read as the board reads a small cell's text.
CellFace FaceOf(const CellContent& cell) {
  if (cell.text.empty()) return {};
  const QString text = QString::fromStdString(cell.text);
  switch (cell.kind) {
    case CellKind::Empty: return {};
    case CellKind::Given: return {CellFace::Kind::Given, text};
    case CellKind::Entry: return {CellFace::Kind::Entry, text};
    case CellKind::Temporary: break;
  }
  if (const std::optional<DigitMask> marks = ReadMarks(cell.text)) return {CellFace::Kind::Marks, {}, *marks};
  return {CellFace::Kind::SmallText, text};
}

void PaintNumber(QPainter& painter, const QRectF& cell, const CellFace& face, const QColor& ink, const GridType& type) {
  const bool given = face.kind == CellFace::Kind::Given;
  // Height times numberHeight: 52 × 0.6 gives 31 pixels on screen, or 52 × 0.58 gives 30 on paper.
  painter.setFont(SizedFont(type.typeface, cell.height() * type.numberHeight, given ? QFont::Bold : QFont::Normal));
  painter.setPen(ink);
  painter.drawText(cell, Qt::AlignCenter, face.text);
}

QRectF MarkPlace(const QRectF& cell, int digit) {
  const qreal third = cell.width() / 3;
  // Digits fill the cell row by row: digit 5 sits in the centre, and digit 7 in the bottom-left
  // third, column (7−1)%3 = 0, row (7−1)/3 = 2. The width sizes both axes.
  return QRectF(cell.left() + (digit - 1) % 3 * third, cell.top() + (digit - 1) / 3 * third, third, third);
}

void PaintMarks(QPainter& painter, const QRectF& cell, DigitMask marks, const GridType& type,
                const std::function<QColor(int digit, const QRectF& place)>& inkFor) {
  // A touch heavier than regular, so that strokes this small keep a solid core.
  painter.setFont(SizedFont(type.typeface, cell.height() * type.markHeight, QFont::Medium));
  for (int digit = 1; digit <= 9; ++digit) {
    if (!(marks & DigitBit(digit))) continue;
    const QRectF place = MarkPlace(cell, digit);
    // inkFor runs before each digit is drawn, so any fill it makes lies under the digit.
    painter.setPen(inkFor(digit, place));
    painter.drawText(place, Qt::AlignCenter, QString::number(digit));
  }
}

// As the classic board shows it: small, at the left, cut short with an ellipsis.
void PaintSmallText(QPainter& painter, const QRectF& cell, const QString& text, const QColor& ink,
                    const GridType& type) {
  // The font is set before fontMetrics is read, so the ellipsis is measured in the font it is
  // drawn in. The text is cut to the width left after a 6% inset on each side.
  painter.setFont(SizedFont(type.typeface, cell.height() * type.markHeight * 0.9, QFont::Normal));
  painter.setPen(ink);
  const qreal inset = cell.width() * 0.06;
  const QRectF inside = cell.adjusted(inset, 0, -inset, 0);
  painter.drawText(inside, Qt::AlignLeft | Qt::AlignVCenter,
                   painter.fontMetrics().elidedText(text, Qt::ElideRight, qRound(inside.width())));
}

// Thin lines first, so the thick ones lie whole over their ends.
void PaintGridLines(QPainter& painter, const QRectF& square, const GridLines& lines) {
  const qreal pitch = square.width() / 9;
  // Each call draws one vertical and one horizontal line at the same offset.
  auto drawLine = [&](int line) {
    painter.drawLine(QPointF(square.left() + line * pitch, square.top()),
                     QPointF(square.left() + line * pitch, square.bottom()));
    painter.drawLine(QPointF(square.left(), square.top() + line * pitch),
                     QPointF(square.right(), square.top() + line * pitch));
  };
  painter.setPen(QPen(lines.thin, lines.thinWidth, Qt::SolidLine, Qt::FlatCap));
  for (int line = 1; line < 9; ++line) {
    if (line % 3 != 0) drawLine(line);
  }
  painter.setPen(QPen(lines.thick, lines.thickWidth, Qt::SolidLine, Qt::SquareCap));
  for (int line = 0; line <= 9; line += 3) drawLine(line);
}

QFont PaperTypeface() {
  QFont typeface("DejaVu Sans");
  // The style hint lets the font matcher substitute a sans-serif face when the named family is
  // missing.
  typeface.setStyleHint(QFont::SansSerif);
  return typeface;
}

// Widths follow the cell, with a floor a cheap printer still draws whole:
// a quarter of a millimetre thin, seven tenths thick.
void PaintPaperGrid(QPainter& painter, const QRectF& square, const PuzzleCells& cells) {
  const qreal pitch = square.width() / 9;
  // Logical dots per inch over 25.4 mm. At 300 dpi that is 11.8 dots per mm, so the floors are
  // 2.95 dots thin and 8.27 thick. A 200-dot pitch gives 4.4 and 15, above both floors.
  const qreal dotsPerMm = painter.device()->logicalDpiX() / 25.4;
  const QColor black(Qt::black), grey(0x40, 0x40, 0x40);
  const GridType type{PaperTypeface(), 0.58, 0.27};
  // The painter's state is saved here and restored at the end, so the caller gets back its pen,
  // font and render hints.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  // The white fill makes the grid independent of whatever the device held before.
  painter.fillRect(square, Qt::white);
  for (int index = 0; index < kCellCount; ++index) {
    const QRectF cell = CellSquare(square, index);
    const CellFace face = FaceOf(cells[index]);
    switch (face.kind) {
      case CellFace::Kind::Empty: break;
      case CellFace::Kind::Given: PaintNumber(painter, cell, face, black, type); break;
      case CellFace::Kind::Entry: PaintNumber(painter, cell, face, grey, type); break;
      case CellFace::Kind::Marks:
        PaintMarks(painter, cell, face.marks, type, [&grey](int, const QRectF&) { return grey; });
        break;
      case CellFace::Kind::SmallText: PaintSmallText(painter, cell, face.text, grey, type); break;
    }
  }
  PaintGridLines(painter, square,
                 GridLines{black, black, std::max(pitch * 0.022, 0.25 * dotsPerMm),
                           std::max(pitch * 0.075, 0.7 * dotsPerMm)});
  painter.restore();
}

}  // namespace quilvane
