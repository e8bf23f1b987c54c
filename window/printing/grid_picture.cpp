// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Pictures of the grid: PNG through QImage, SVG through SvgPicture, both from the paper drawing.

#include "printing/grid_picture.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSaveFile>

#include "board/board_painter.h"
#include "printing/svg_picture.h"
#include "puzzles/puzzle_io.h"

namespace quilvane {
namespace {

// Draws the grid as a picture with a white border and writes it out. GridImage paints a square
// QImage, and SvgOf paints into an SvgPicture of side kSvgSide; both use PaintGridPicture.
// SaveGridPicture picks SVG or PNG by the path's ending, and CopyGridPicture puts both forms on
// the clipboard.
constexpr int kSvgSide = 600;

QByteArray SvgOf(const PuzzleCells& cells) {
  SvgPicture svg(QSize(kSvgSide, kSvgSide), QStringLiteral("Sudoku"));
  QPainter painter;
  // If painting cannot start, an empty array is returned, which SaveGridPicture turns into its own
  // message.
  if (!painter.begin(&svg)) return {};
  PaintGridPicture(painter, QRectF(0, 0, kSvgSide, kSvgSide), cells);
  painter.end();
  return svg.bytes();
}

QString SavePng(const QString& path, const PuzzleCells& cells) {
  QSaveFile file(path);
  // Failing at open, save or commit gives the same message with the file's error text. An
  // uncommitted QSaveFile is discarded, so the old file stays.
  if (!file.open(QIODevice::WriteOnly) || !GridImage(cells).save(&file, "PNG") || !file.commit()) {
    return QCoreApplication::translate("Printing", "%1 could not be written: %2.").arg(QuotedFileName(path), file.errorString());
  }
  return {};
}

}  // namespace

void PaintGridPicture(QPainter& painter, const QRectF& whole, const PuzzleCells& cells) {
  painter.fillRect(whole, Qt::white);
  // The margin is a twenty-fourth of the width on each side, so a 1200-pixel picture gets a
  // 50-pixel white border.
  const qreal margin = whole.width() / 24;
  PaintPaperGrid(painter, whole.adjusted(margin, margin, -margin, -margin), cells);
}

QImage GridImage(const PuzzleCells& cells, int side) {
  // RGB32 has no alpha channel, and the white fill in PaintGridPicture covers every pixel.
  QImage image(side, side, QImage::Format_RGB32);
  QPainter painter(&image);
  PaintGridPicture(painter, QRectF(0, 0, side, side), cells);
  return image;
}

QString SaveGridPicture(const QString& path, const PuzzleCells& cells) {
  if (!path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) return SavePng(path, cells);
  const QByteArray svg = SvgOf(cells);
  if (svg.isEmpty()) return QCoreApplication::translate("Printing", "%1 could not be written: the picture could not be drawn.").arg(QuotedFileName(path));
  return SaveTextFile(path, svg.toStdString());
}

void CopyGridPicture(const PuzzleCells& cells) {
  // The clipboard takes ownership of the QMimeData passed to setMimeData, so it is made with new
  // and not deleted here.
  auto* data = new QMimeData;
  data->setImageData(GridImage(cells));
  data->setData("image/svg+xml", SvgOf(cells));
  QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace quilvane
