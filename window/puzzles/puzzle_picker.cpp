// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The dialog that lists a file's puzzles.

#include "puzzles/puzzle_picker.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

namespace quilvane {
namespace {

// Enough of a puzzle to tell it from its neighbours in a list.
constexpr int kCellsShown = 27;

QString Entry(std::size_t index, const FoundPuzzle& puzzle) {
  QString cells;
  for (int cell = 0; cell < kCellsShown; ++cell) {
    cells += puzzle.givens[cell] == 0 ? QChar('.') : QChar('0' + puzzle.givens[cell]);
  }
  return QStringLiteral("%1 (line %2): %3\u2026").arg(index + 1).arg(puzzle.line).arg(cells);
}

QListWidget* MakeList(const std::vector<FoundPuzzle>& puzzles, QDialog* dialog) {
  auto* list = new QListWidget(dialog);
  list->setObjectName("puzzleList");
  list->setUniformItemSizes(true);  // lists of many thousands stay quick
  list->setFont(QFont("DejaVu Sans Mono"));
  for (std::size_t index = 0; index < puzzles.size(); ++index) list->addItem(Entry(index, puzzles[index]));
  list->setCurrentRow(0);
  QObject::connect(list, &QListWidget::itemActivated, dialog, &QDialog::accept);
  return list;
}

}  // namespace

std::optional<std::size_t> PickPuzzle(const std::vector<FoundPuzzle>& puzzles, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName("PuzzlePicker");
  dialog.setWindowTitle("Choose a Puzzle");
  auto* layout = new QVBoxLayout(&dialog);
  layout->addWidget(new QLabel(QStringLiteral("This file holds %1 puzzles. Choose one:").arg(puzzles.size())));
  QListWidget* list = MakeList(puzzles, &dialog);
  layout->addWidget(list);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.resize(520, 360);
  if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
  return static_cast<std::size_t>(list->currentRow());
}

}  // namespace quilvane
