// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Rendering a PDF's pages with poppler, cutting out grids where the booklet drew them, reading them back.

#include "printed_pages.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "pictures/picture_input.h"
#include "printing/booklet_pages.h"

namespace quilvane::testing {

QList<QImage> RenderPdfPages(const QString& pdf, int dpi) {
  QTemporaryDir folder;
  QProcess render;
  render.start("pdftoppm", {"-r", QString::number(dpi), "-gray", "-png", pdf, folder.filePath("page")});
  if (!render.waitForFinished(60000) || render.exitCode() != 0) return {};
  QList<QImage> pages;
  for (const QString& name : QDir(folder.path()).entryList({"page*.png"}, QDir::Files, QDir::Name)) {
    pages.append(QImage(folder.filePath(name)));
  }
  return pages;
}

QString PdfText(const QString& pdf) {
  QProcess text;
  text.start("pdftotext", {"-layout", pdf, "-"});
  if (!text.waitForFinished(60000)) return {};
  return QString::fromUtf8(text.readAllStandardOutput());
}

// The booklet's places are in proportion to the printable area, so they
// are worked out here in points and scaled to the rendering.
QImage GridOnPage(const QImage& page, const QPageSize& paper, int perPage, int slot, int dpi) {
  const QRectF printable = WithPrintMargins(QPageLayout(paper, QPageLayout::Portrait, QMarginsF())).paintRect(QPageLayout::Point);
  const QRectF square = PlacesOnPage(QRectF(QPointF(0, 0), printable.size()), perPage).at(slot).square;
  const qreal scale = dpi / 72.0;
  const QRectF onPage = square.translated(printable.topLeft());
  const qreal margin = onPage.width() * 0.03;
  const QRectF cut = onPage.adjusted(-margin, -margin, margin, margin);
  return page.copy(QRectF(cut.topLeft() * scale, cut.size() * scale).toAlignedRect());
}

QString ReadGridPicture(const QImage& picture) {
  const pictures::PictureReading reading = ReadPictureOfImage(picture);
  if (!reading.Read()) return "refused: " + QString::fromStdString(reading.error);
  QString text;
  for (const int digit : reading.digits) text += digit == 0 ? QChar('.') : QChar('0' + digit);
  return text;
}

QString GridText(const DigitGrid& digits) {
  QString text;
  for (const std::uint8_t digit : digits) text += digit == 0 ? QChar('.') : QChar('0' + digit);
  return text;
}

}  // namespace quilvane::testing
