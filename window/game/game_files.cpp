// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Reads, writes and sets aside the kept game and the statistics.

#include "game/game_files.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <variant>

#include "puzzle_text/puzzle_text.h"
#include "puzzles/puzzle_io.h"
#include "toolkit/qt_text.h"

namespace quilvane {
namespace {

// Statistics larger than this are refused; the kept game is held to kMaxPuzzleBytes instead.
constexpr qint64 kMaxStatisticsBytes = 64 * 1024;

// The bytes of a kept file, up to limit + 1 so that the reader can refuse
// one too large; nothing when there is no file.
std::optional<QByteArray> ReadKeptBytes(const QString& path, qint64 limit, QString& problem) {
  QFile file(path);
  if (!file.exists()) return std::nullopt;
  // A failed open gives empty bytes rather than nothing, so the caller can tell it from a missing
  // file; callers must check problem before parsing.
  if (!file.open(QIODevice::ReadOnly)) {
    problem = file.errorString();
    return QByteArray();
  }
  return file.read(limit + 1);
}

// Sets the file aside first, so the message can name the new file or say the rename failed too:
// for example "The last game could not be read (why); it was set aside as NAME."
QString SetAsideProblem(const QString& what, const QString& path, const QString& why) {
  const QString aside = SetAside(path);
  const QString where = aside.isEmpty() ? QCoreApplication::translate("GameFiles", "it could not be renamed either")
                                        : QCoreApplication::translate("GameFiles", "it was set aside as %1").arg(QuotedFileName(aside));
  return QCoreApplication::translate("GameFiles", "%1 could not be read (%2); %3.").arg(what, why, where);
}

QString WriteKept(const QString& path, const std::string& bytes) {
  // mkpath makes every missing parent and also succeeds when the folder already exists; the data
  // folder is made here, on a first write.
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
    return QCoreApplication::translate("GameFiles", "The folder %1 could not be made.").arg(QFileInfo(path).absolutePath());
  }
  return SaveTextFile(path, bytes);
}

}  // namespace

QString DataFolder() { return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation); }
QString KeptGamePath() { return DataFolder() + "/last-game.txt"; }
QString StatisticsPath() { return DataFolder() + "/statistics.txt"; }

// A missing file gives an empty result with no problem. An unopenable file, a parse error or a
// file without a saved game is set aside and reported. Only a puzzle text that carries a saved
// game yields a game.
KeptGameRead ReadKeptGame() {
  QString problem;
  const std::optional<QByteArray> bytes = ReadKeptBytes(KeptGamePath(), kMaxPuzzleBytes, problem);
  if (!bytes) return {};
  if (!problem.isEmpty()) return {std::nullopt, SetAsideProblem(QCoreApplication::translate("GameFiles", "The last game"), KeptGamePath(), problem)};
  const auto read = ReadPuzzles(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
  if (const ReadError* error = std::get_if<ReadError>(&read)) {
    return {std::nullopt, SetAsideProblem(QCoreApplication::translate("GameFiles", "The last game"), KeptGamePath(), ToQString(error->message))};
  }
  const PuzzleText& text = std::get<PuzzleText>(read);
  // A well-formed puzzle file with no saved game still counts as damaged and is set aside.
  if (!text.savedGame) {
    return {std::nullopt, SetAsideProblem(QCoreApplication::translate("GameFiles", "The last game"), KeptGamePath(), QCoreApplication::translate("GameFiles", "it holds no saved game"))};
  }
  return {SavedGame{*text.savedGame, text.facts}, {}};
}

QString KeepGame(const std::optional<std::string>& savedGame) {
  if (savedGame) return WriteKept(KeptGamePath(), *savedGame);
  // With nothing to keep, the old file is removed so no earlier game stays to be read back; a file
  // already absent is no error.
  if (QFile::exists(KeptGamePath()) && !QFile::remove(KeptGamePath())) {
    return QCoreApplication::translate("GameFiles", "%1 could not be removed.").arg(QuotedFileName(KeptGamePath()));
  }
  return {};
}

// The same steps as ReadKeptGame, but any problem comes with default Statistics.
StatisticsRead ReadKeptStatistics() {
  QString problem;
  const std::optional<QByteArray> bytes = ReadKeptBytes(StatisticsPath(), kMaxStatisticsBytes, problem);
  if (!bytes) return {};
  if (!problem.isEmpty()) return {{}, SetAsideProblem(QCoreApplication::translate("GameFiles", "The statistics"), StatisticsPath(), problem)};
  const auto read = ReadStatistics(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
  if (const ReadError* error = std::get_if<ReadError>(&read)) {
    return {{}, SetAsideProblem(QCoreApplication::translate("GameFiles", "The statistics"), StatisticsPath(), ToQString(error->message))};
  }
  return {std::get<Statistics>(read), {}};
}

QString KeepStatistics(const Statistics& statistics) { return WriteKept(StatisticsPath(), WriteStatistics(statistics)); }

QString SetAside(const QString& path) {
  // The stamp is to the second; later attempts add -1 to -99, so a second set-aside within the
  // same second becomes PATH.damaged-STAMP-1.
  const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-HHmmss");
  for (int attempt = 0; attempt < 100; ++attempt) {
    const QString aside = QStringLiteral("%1.damaged-%2%3").arg(path, stamp, attempt ? QStringLiteral("-%1").arg(attempt) : QString());
    // Names that already exist are skipped, so an earlier damaged file is never overwritten; after
    // 100 taken or failed names the result is empty.
    if (!QFile::exists(aside) && QFile::rename(path, aside)) return aside;
  }
  return {};
}

}  // namespace quilvane
