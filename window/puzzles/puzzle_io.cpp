// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Files in and out for puzzles: opening only regular files, reading, and safe saves.

#include "puzzles/puzzle_io.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "game/game.h"

namespace quilvane {
namespace {

QString Sentence(const std::string& text) {
  QString sentence = QString::fromStdString(text);
  if (!sentence.endsWith('.')) sentence += '.';
  return sentence;
}

PuzzleRead Read(const QByteArray& bytes, const QString& what, const ReadProgress& progress) {
  auto read = ReadPuzzles(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), progress);
  if (auto* text = std::get_if<PuzzleText>(&read)) return std::move(*text);
  return QCoreApplication::translate("Puzzles", "%1 holds no puzzle that can be read.\n\n%2")
      .arg(what, Sentence(std::get<ReadError>(read).message));
}

// What a file that is not a regular one is, for the message.
QString KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return QCoreApplication::translate("Puzzles", "a folder");
  if (S_ISFIFO(mode)) return QCoreApplication::translate("Puzzles", "a named pipe");
  if (S_ISSOCK(mode)) return QCoreApplication::translate("Puzzles", "a socket");
  if (S_ISCHR(mode) || S_ISBLK(mode)) return QCoreApplication::translate("Puzzles", "a device");
  return QCoreApplication::translate("Puzzles", "not a regular file");
}

// Opened without waiting: a pipe with no writer would otherwise hold the
// open for good. Only then is the file's kind looked at, so nothing can
// swap the file in between.
QString OpenRegularFile(const QString& path, QFile& file) {
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return QCoreApplication::translate("Puzzles", "%1 could not be opened: %2.").arg(QuotedFileName(path), QString::fromLocal8Bit(std::strerror(errno)));
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(fd);
    return QCoreApplication::translate("Puzzles", "%1 is %2, not a puzzle file; only regular files are read.")
        .arg(QuotedFileName(path), KindOf(status.st_mode));
  }
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return QCoreApplication::translate("Puzzles", "%1 could not be opened: %2.").arg(QuotedFileName(path), file.errorString());
  }
  return {};
}

}  // namespace

bool NamesAFile(const QString& argument) {
  static const QString kPuzzleCharacters = "0123456789.-*_|+ \t\r\n";
  const bool puzzleLike = argument.size() >= kCellCount &&
                          std::all_of(argument.begin(), argument.end(),
                                      [](QChar c) { return kPuzzleCharacters.contains(c); });
  return QFileInfo::exists(argument) || !puzzleLike;
}

PuzzleRead ReadPuzzleFile(const QString& path, const ReadProgress& progress) {
  QFile file;
  if (const QString problem = OpenRegularFile(path, file); !problem.isEmpty()) return problem;
  // One byte past the limit is enough for the reader to refuse the file;
  // a smaller file is read at its size, not into a buffer of the limit's.
  const qint64 limit = static_cast<qint64>(kMaxPuzzleBytes);
  const QByteArray bytes = file.read(std::min(file.size(), limit) + 1);
  if (file.error() != QFileDevice::NoError) {
    return QCoreApplication::translate("Puzzles", "%1 could not be read: %2.").arg(QuotedFileName(path), file.errorString());
  }
  return Read(bytes, QuotedFileName(path), progress);
}

PuzzleRead ReadPuzzleBytes(const QByteArray& bytes, const QString& source, const ReadProgress& progress) {
  return Read(bytes.left(static_cast<qsizetype>(kMaxPuzzleBytes) + 1), source, progress);
}

QString SavePuzzleFile(const QString& path, const PuzzleCells& cells, SaveForm form,
                       const std::optional<GameFacts>& facts) {
  const std::optional<std::string> text = WritePuzzleAs(cells, form, facts);
  if (!text) return Sentence(TooLargeToSaveMessage());
  return SaveTextFile(path, *text);
}

QString SaveTextFile(const QString& path, const std::string& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) ||
      file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()) ||
      !file.commit()) {
    return QCoreApplication::translate("Puzzles", "%1 could not be saved: %2. Nothing was changed.").arg(QuotedFileName(path), file.errorString());
  }
  return {};
}

QString QuotedFileName(const QString& path) {
  return QStringLiteral("\u201c%1\u201d").arg(QFileInfo(path).fileName());
}

}  // namespace quilvane
