// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The print module found beside the program and loaded once, with a reason when it is not there.

#include "printing/print_module_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace quilvane {
namespace {

QString ModuleFolder() {
  const QString named = qEnvironmentVariable("QUILVANE_PRINT_MODULE_DIR");
  if (!named.isEmpty()) return named;
  // The install's layout, relative to the program; the build tree keeps the same.
  return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(QUILVANE_PRINT_MODULE_RELATIVE_DIR));
}

const PrintModule* Load(QString& problem) {
  // Never unloaded: Qt's printing keeps state for the whole session.
  static QLibrary library;
  library.setFileName(QDir(ModuleFolder()).filePath(QStringLiteral("quilvane_print")));
  const auto entry = reinterpret_cast<PrintModuleEntry>(library.resolve(kPrintModuleEntryName));
  if (!entry) {
    problem = library.errorString();
    return nullptr;
  }
  const PrintModule* module = entry();
  if (!module || module->version != kPrintModuleVersion) {
    problem = QCoreApplication::translate("Printing", "%1 is of another version of Quilvane").arg(library.fileName());
    return nullptr;
  }
  return module;
}

}  // namespace

const PrintModule* LoadPrintModule(QString* problem) {
  static QString reason;
  static const PrintModule* module = Load(reason);
  if (!module && problem) {
    *problem = QCoreApplication::translate("Printing", "Printing is not available: the print module could not be loaded (%1).").arg(reason);
  }
  return module;
}

}  // namespace quilvane
