// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Booklets as PDF files through QPdfWriter, which needs no print support.

#include "printing/booklet_pdf.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPdfWriter>
#include <QSaveFile>

#include "printing/booklet_pages.h"
#include "puzzles/puzzle_io.h"

namespace quilvane {

// Writes a booklet to a PDF file. A QSaveFile is opened, and a QPdfWriter on it gets the paper,
// portrait orientation and print margins before PaintBooklet draws the pages. The file is
// committed only after that. Any failure returns a translated message naming the file, and the
// earlier file stays as it was.
QPageSize DefaultPaperSize() {
  return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                      : QPageSize::A4);
}

QString WriteBookletPdf(const QString& path, const Booklet& booklet, const QPageSize& paper) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return QCoreApplication::translate("Printing", "%1 could not be written: %2.").arg(QuotedFileName(path), file.errorString());
  }
  {
    QPdfWriter writer(&file);
    writer.setCreator(QStringLiteral("Quilvane"));
    writer.setTitle(QCoreApplication::translate("Printing", "Sudoku puzzles"));
    writer.setPageLayout(WithPrintMargins(QPageLayout(paper, QPageLayout::Portrait, QMarginsF())));
    if (!PaintBooklet(writer, booklet)) {
      file.cancelWriting();
      return QCoreApplication::translate("Printing", "%1 could not be written: the pages could not be drawn.").arg(QuotedFileName(path));
    }
  }
  if (!file.commit()) {
    return QCoreApplication::translate("Printing", "%1 could not be written: %2.").arg(QuotedFileName(path), file.errorString());
  }
  return {};
}

}  // namespace quilvane
