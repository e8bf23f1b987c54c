// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Draws a grid: the player's board on screen, and the same grid on paper
// (a page, a PDF, a picture), both from one drawing of lines, numbers and marks.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRectF>
#include <QString>
#include <bitset>
#include <functional>
#include <optional>

#include "game/game.h"
#include "marks/marks.h"

class QPainter;

namespace quilvane {

// Which live highlights the player wants.
struct Highlights {
  bool units = true;    // the selected cell's row, column and box
  bool digit = true;    // every cell, and every mark, with the selected digit
  bool repeats = true;  // repeated numbers in red
};

// Everything a paint of the board depends on.
struct BoardScene {
  const Grid& grid;
  QRectF square;  // the grid's outer square, in widget pixels
  int selected = 0;
  bool focused = false;
  bool markingMode = false;
  Highlights highlights;
  const std::optional<Hint>& hint;  // the hint on show, if any
  std::bitset<kCellCount> repeated;  // entries that repeat among their peers
  std::bitset<kCellCount> mistakes;  // the player's numbers that differ from the solution, when shown
};

// The square of one cell within the grid's square.
QRectF CellSquare(const QRectF& square, int index);

void PaintBoard(QPainter& painter, const BoardScene& scene, const QPalette& palette);

// A grid on paper: black on white, givens bold, the player's numbers
// regular, marks small in their places, lines heavy enough for a cheap
// printer. Nothing in it depends on colour. Sized by the square alone, so
// it is as sharp on a page as in a picture of any size.
void PaintPaperGrid(QPainter& painter, const QRectF& square, const PuzzleCells& cells);

// The typeface paper is printed in.
QFont PaperTypeface();

// The pieces of the one drawing, in whatever inks a grid is drawn.

// What one cell shows, however the grid holds it.
struct CellFace {
  enum class Kind { Empty, Given, Entry, Marks, SmallText };
  Kind kind = Kind::Empty;
  QString text;  // the number, or small text that is not marks
  DigitMask marks = 0;
};
CellFace FaceOf(const Cell& cell);
CellFace FaceOf(const CellContent& cell);

// The type a grid's text is set in, and how much of a cell's height its
// numbers and marks take.
struct GridType {
  QFont typeface;
  qreal numberHeight = 0.6;
  qreal markHeight = 0.3;
};

// Thin lines between cells, thick ones round the boxes and the grid.
struct GridLines {
  QColor thin;
  QColor thick;
  qreal thinWidth = 1;
  qreal thickWidth = 2.5;
};

// A given bold, the player's number regular, centred in the cell.
void PaintNumber(QPainter& painter, const QRectF& cell, const CellFace& face, const QColor& ink, const GridType& type);
// Where a mark of digit sits in its cell: a 3 x 3 layout.
QRectF MarkPlace(const QRectF& cell, int digit);
// Each mark in its place; inkFor may fill the place first and gives the ink.
void PaintMarks(QPainter& painter, const QRectF& cell, DigitMask marks, const GridType& type,
                const std::function<QColor(int digit, const QRectF& place)>& inkFor);
// Small text that is not marks, as it is, on one line.
void PaintSmallText(QPainter& painter, const QRectF& cell, const QString& text, const QColor& ink,
                    const GridType& type);
void PaintGridLines(QPainter& painter, const QRectF& square, const GridLines& lines);

}  // namespace quilvane
