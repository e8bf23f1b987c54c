// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The Open Recent list: what it holds and the menu that shows it.

#include "puzzles/recent_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace quilvane {
namespace {

constexpr const char* kRecentKey = "files/recent";

void FillMenu(QMenu* menu, const std::function<void(const QString&)>& open) {
  menu->clear();
  const QStringList files = RecentFiles();
  for (int k = 0; k < files.size(); ++k) {
    const QString path = files[k];
    // Numbered for the keyboard; the folder shown, as names repeat.
    const QString caption = QStringLiteral("&%1 %2").arg((k + 1) % 10).arg(QDir::toNativeSeparators(path));
    menu->addAction(caption, menu, [open, path] { open(path); });
  }
  if (files.isEmpty()) menu->addAction(QCoreApplication::translate("Puzzles", "(none)"))->setEnabled(false);
}

}  // namespace

QStringList RecentFiles() { return QSettings().value(kRecentKey).toStringList().mid(0, kRecentFiles); }

void RememberRecentFile(const QString& path) {
  const QString absolute = QFileInfo(path).absoluteFilePath();
  QStringList files = RecentFiles();
  files.removeAll(absolute);
  files.prepend(absolute);
  QSettings().setValue(kRecentKey, files.mid(0, kRecentFiles));
}

QMenu* CreateRecentFilesMenu(QWidget* parent, const std::function<void(const QString&)>& open) {
  auto* menu = new QMenu(QCoreApplication::translate("Puzzles", "Open &Recent"), parent);
  menu->setObjectName("recentFilesMenu");
  QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, open] { FillMenu(menu, open); });
  FillMenu(menu, open);
  return menu;
}

}  // namespace quilvane
