// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The picker's text: an entry per puzzle and a heading that says what was skipped.

#include "puzzles/puzzle_list_entries.h"

#include <QCoreApplication>
namespace quilvane {
namespace {

// Enough of a puzzle to tell it from its neighbours in a list.
constexpr int kCellsShown = 27;

QString Entry(std::size_t index, const FoundPuzzle& puzzle) {
  QString shown = QString::fromStdString(puzzle.title);
  if (shown.isEmpty()) {
    for (int cell = 0; cell < kCellsShown; ++cell) {
      shown += puzzle.givens[cell] == 0 ? QChar('.') : QChar('0' + puzzle.givens[cell]);
    }
    shown += u'\u2026';
  }
  return QCoreApplication::translate("PuzzlePicker", "%1 (line %2): %3").arg(index + 1).arg(puzzle.line).arg(shown);
}

}  // namespace

QStringList PuzzleListEntries(const PuzzleText& text) {
  QStringList entries;
  entries.reserve(static_cast<qsizetype>(text.puzzles.size()));
  for (std::size_t index = 0; index < text.puzzles.size(); ++index) entries.append(Entry(index, text.puzzles[index]));
  return entries;
}

QString PuzzleListHeading(const PuzzleText& text) {
  return QCoreApplication::translate("PuzzlePicker", "This file holds %1.").arg(QString::fromStdString(ReadingSummary(text)));
}

}  // namespace quilvane
