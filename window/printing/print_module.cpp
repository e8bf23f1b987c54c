// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The print module itself: the print preview and dialog through Qt Print Support.

#include "printing/print_module.h"

#include <QCoreApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace quilvane {
namespace {

// One printer for the whole session, so the printer, paper and copies
// chosen stay for the next print. Never deleted: it may outlive the
// application object, after which Qt's printing must not be touched.
QPrinter& SessionPrinter() {
  static QPrinter* printer = new QPrinter(QPrinter::HighResolution);
  return *printer;
}

bool PrintWithPreview(QWidget* parent, const QString& title, const PageJob& job) {
  QPrinter& printer = SessionPrinter();
  printer.setDocName(title);
  if (job.layOut) job.layOut(printer);
  QPrintPreviewDialog dialog(&printer, parent);
  dialog.setObjectName("PrintPreview");
  dialog.setWindowTitle(QCoreApplication::translate("Printing", "Print Preview: %1").arg(title));
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&job](QPrinter* target) { job.paint(*target); });
  return dialog.exec() == QDialog::Accepted;
}

const PrintModule kModule{kPrintModuleVersion, &PrintWithPreview};

}  // namespace
}  // namespace quilvane

extern "C" Q_DECL_EXPORT const quilvane::PrintModule* quilvane_print_module() { return &quilvane::kModule; }
