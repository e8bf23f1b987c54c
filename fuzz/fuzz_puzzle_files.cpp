// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The whole open path on arbitrary bytes: written to a temporary file, read
// through the window's file layer, listed as the picker lists them, loaded
// into a grid.
//
// The file layer must add nothing and lose nothing: a file reads as its
// bytes do (the same puzzles, or a message carrying the reader's error);
// the picker has one entry per puzzle, each numbered and naming its line,
// under a heading that carries the reading's summary; and a puzzle loaded
// into the grid shows exactly its givens.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <variant>

#include "fuzz_checks.h"
#include "grid_exchange.h"
#include "puzzle_text/puzzle_reading.h"
#include "puzzles/puzzle_io.h"
#include "puzzles/puzzle_list_entries.h"
#include "recording_window.h"

namespace {

using quilvane::fuzzing::Require;

using quilvane::PuzzleText;
using quilvane::ReadError;

QString WriteFile(std::string_view bytes) {
  static QTemporaryDir folder;
  Require(folder.isValid(), "no temporary folder");
  const QString path = folder.filePath("puzzle.txt");
  QFile file(path);
  Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the temporary file");
  Require(file.write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size()),
          "cannot write the temporary file");
  return path;
}

void CheckList(const PuzzleText& text) {
  const QStringList entries = quilvane::PuzzleListEntries(text);
  Require(entries.size() == static_cast<qsizetype>(text.puzzles.size()), "the picker lists another number of puzzles");
  for (std::size_t k = 0; k < text.puzzles.size(); ++k) {
    const QString lead = QStringLiteral("%1 (line %2): ").arg(k + 1).arg(text.puzzles[k].line);
    Require(entries[static_cast<qsizetype>(k)].startsWith(lead), "a picker entry without its number and line");
  }
  const QString heading = quilvane::PuzzleListHeading(text);
  Require(heading.contains(QString::fromStdString(quilvane::ReadingSummary(text))), "the heading hides the summary");
}

void CheckLoaded(const quilvane::DigitGrid& givens) {
  quilvane::Grid grid;
  quilvane::RecordingWindow window;
  quilvane::LoadPuzzle(grid, window, quilvane::CellsOfGivens(givens));
  Require(quilvane::PuzzleLine(quilvane::PuzzleOfGrid(grid)) == quilvane::PuzzleLine(quilvane::CellsOfGivens(givens)),
          "the grid loaded shows other givens");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const quilvane::PuzzleRead read = quilvane::ReadPuzzleFile(WriteFile(bytes));
  const auto direct = quilvane::ReadPuzzles(bytes);
  if (const auto* error = std::get_if<ReadError>(&direct)) {
    const QString* message = std::get_if<QString>(&read);
    Require(message != nullptr, "a file reads where its bytes do not");
    Require(message->contains("\u201cpuzzle.txt\u201d") && message->contains(QString::fromStdString(error->message)),
            "the message loses the file's name or the reader's error");
    return 0;
  }
  const auto* text = std::get_if<PuzzleText>(&read);
  Require(text != nullptr, "a file is refused where its bytes read");
  const PuzzleText& expected = std::get<PuzzleText>(direct);
  Require(text->puzzles.size() == expected.puzzles.size() && text->skipped == expected.skipped &&
              text->savedGame == expected.savedGame,
          "the file reads otherwise than its bytes");
  CheckList(*text);
  CheckLoaded(text->puzzles.front().givens);
  CheckLoaded(text->puzzles.back().givens);
  return 0;
}
