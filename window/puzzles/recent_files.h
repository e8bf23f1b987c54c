// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// The last puzzle files opened or saved, kept in the settings.

#include <QString>
#include <QStringList>
#include <functional>

class QMenu;
class QWidget;

namespace quilvane {

inline constexpr int kRecentFiles = 10;

// Most recent first, at most kRecentFiles, each once.
QStringList RecentFiles();
void RememberRecentFile(const QString& path);

// "Open Recent": filled afresh each time it opens; choosing a file calls `open`.
QMenu* CreateRecentFilesMenu(QWidget* parent, const std::function<void(const QString&)>& open);

}  // namespace quilvane
