// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Reads puzzle files within the size limit and saves them atomically.

#include "puzzles/puzzle_io.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "puzzle_text/saved_game.h"

namespace quilvane {
namespace {

QString Sentence(const std::string& text) {
  QString sentence = QString::fromStdString(text);
  if (!sentence.endsWith('.')) sentence += '.';
  return sentence;
}

std::variant<PuzzleText, QString> Read(const QByteArray& bytes, const QString& what) {
  auto read = ReadPuzzles(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (auto* text = std::get_if<PuzzleText>(&read)) return std::move(*text);
  return QStringLiteral("%1 holds no puzzle that can be read.\n\n%2")
      .arg(what, Sentence(std::get<ReadError>(read).message));
}

}  // namespace

std::variant<PuzzleText, QString> ReadPuzzleFile(const QString& path) {
  QFile file(path);
  if (QFileInfo(path).isDir()) return QStringLiteral("%1 is a folder, not a puzzle file.").arg(QuotedFileName(path));
  if (!file.open(QIODevice::ReadOnly)) {
    return QStringLiteral("%1 could not be opened: %2.").arg(QuotedFileName(path), file.errorString());
  }
  // One byte past the limit is enough for the reader to refuse the file.
  const QByteArray bytes = file.read(static_cast<qint64>(kMaxPuzzleBytes) + 1);
  if (file.error() != QFileDevice::NoError) {
    return QStringLiteral("%1 could not be read: %2.").arg(QuotedFileName(path), file.errorString());
  }
  return Read(bytes, QuotedFileName(path));
}

std::variant<PuzzleText, QString> ReadPuzzleBytes(const QByteArray& bytes, const QString& source) {
  return Read(bytes.left(static_cast<qsizetype>(kMaxPuzzleBytes) + 1), source);
}

QString SavePuzzleFile(const QString& path, const PuzzleCells& cells, const GameFacts& facts) {
  const std::optional<std::string> text = WritePuzzleFile(cells, facts);
  if (!text) return Sentence(TooLargeToSaveMessage());
  return SaveTextFile(path, *text);
}

QString SaveTextFile(const QString& path, const std::string& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
      !file.commit()) {
    return QStringLiteral("%1 could not be saved: %2. Nothing was changed.").arg(QuotedFileName(path), file.errorString());
  }
  return {};
}

QString QuotedFileName(const QString& path) {
  return QStringLiteral("\u201c%1\u201d").arg(QFileInfo(path).fileName());
}

}  // namespace quilvane
