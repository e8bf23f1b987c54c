// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

#pragma once

// Where the kept game and the statistics live in the user's data folder, read and written whole.

#include <QString>
#include <optional>
#include <string>

#include "game/game.h"

namespace quilvane {

// QStandardPaths::AppDataLocation, made when first written to.
QString DataFolder();
QString KeptGamePath();
QString StatisticsPath();

// What reading a kept file found. A file that cannot be read is set aside
// (renamed beside itself, never deleted) and `problem` says so for the
// status line; the caller then starts as if there were none.
struct KeptGameRead {
  std::optional<SavedGame> game;
  QString problem;
};
KeptGameRead ReadKeptGame();

// Replaces the kept game whole; nothing kept removes it. An empty text on
// success, else why it failed.
QString KeepGame(const std::optional<std::string>& savedGame);

struct StatisticsRead {
  Statistics statistics;
  QString problem;
};
StatisticsRead ReadKeptStatistics();
QString KeepStatistics(const Statistics& statistics);

// Renames a damaged file to NAME.damaged-DATE-TIME beside it; the new name,
// or an empty text when even that failed.
QString SetAside(const QString& path);

}  // namespace quilvane
