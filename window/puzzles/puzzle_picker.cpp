// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The dialog that lists a file's puzzles.

#include "puzzles/puzzle_picker.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "puzzles/puzzle_list_entries.h"

namespace quilvane {
namespace {

// Rows follow PuzzleListEntries in order, so row k stands for puzzle k, which is the index
// PickPuzzle returns; the list is a child of the dialog and goes with it.
QListWidget* MakeList(const PuzzleText& text, QDialog* dialog) {
  auto* list = new QListWidget(dialog);
  list->setObjectName("puzzleList");
  list->setUniformItemSizes(true);  // lists of many thousands stay quick
  list->setFont(QFont("DejaVu Sans Mono"));
  list->addItems(PuzzleListEntries(text));
  // Open or Enter takes the first puzzle without a click; on an empty list no row becomes current
  // and currentRow stays -1.
  list->setCurrentRow(0);
  // Activating an item, as by double-click or Enter, accepts the dialog just as Open does.
  QObject::connect(list, &QListWidget::itemActivated, dialog, &QDialog::accept);
  return list;
}

}  // namespace

std::optional<std::size_t> PickPuzzle(const PuzzleText& text, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName("PuzzlePicker");
  dialog.setWindowTitle(QCoreApplication::translate("PuzzlePicker", "Choose a Puzzle"));
  auto* layout = new QVBoxLayout(&dialog);
  // Made without a parent; addWidget hands it to the dialog. It wraps, since the heading may also
  // name skipped lines.
  auto* heading = new QLabel(QCoreApplication::translate("PuzzlePicker", "%1 Choose one:").arg(PuzzleListHeading(text)));
  heading->setObjectName("puzzleListHeading");
  heading->setWordWrap(true);
  layout->addWidget(heading);
  QListWidget* list = MakeList(text, &dialog);
  layout->addWidget(list);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.resize(520, 360);
  // Cancel, closing the dialog, or having no current row all give nothing.
  if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0) return std::nullopt;
  return static_cast<std::size_t>(list->currentRow());
}

}  // namespace quilvane
