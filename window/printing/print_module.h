// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The print module: Qt's print dialog and preview. They pull in Qt Print
// Support and CUPS, which the program does not load at start: the module is
// a library of its own, loaded on first use (print_module_loader.h). This is
// all the program and it share.

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QWidget;

namespace quilvane {

// Raised whenever the table below changes, so a stale module is refused.
inline constexpr int kPrintModuleVersion = 1;

struct PageJob {
  // Called on the printer before the preview: sets the page layout it needs.
  std::function<void(QPagedPaintDevice& device)> layOut;
  // Paints every page; called again whenever the preview or a print needs them.
  std::function<void(QPagedPaintDevice& device)> paint;
};

struct PrintModule {
  int version;
  // Qt's print preview of the job's pages (object name "PrintPreview"), whose
  // Print button opens the print dialog. The printer chosen is kept for the
  // next print. True when the pages were printed.
  bool (*printWithPreview)(QWidget* parent, const QString& title, const PageJob& job);
};

using PrintModuleEntry = const PrintModule* (*)();
inline constexpr const char* kPrintModuleEntryName = "quilvane_print_module";

}  // namespace quilvane
