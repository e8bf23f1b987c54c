// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Shows the statistics as a table, one row per level.

#include "game/statistics_dialog.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "game/game.h"
#include "toolkit/qt_text.h"

namespace quilvane {
namespace {

// A missing value shows as an en dash; seconds are formatted by ClockText.
QString TimeOrDash(std::optional<std::int64_t> seconds) {
  return seconds ? ToQString(ClockText(*seconds)) : QStringLiteral("\u2013");
}

// For example 75 shows as "75%".
QString PercentOrDash(std::optional<int> percent) {
  return percent ? QStringLiteral("%1%").arg(*percent) : QStringLiteral("\u2013");
}

// One row of the table: what was played and solved, the times, and the streaks.
QStringList RowOf(const Statistics& statistics, Level level) {
  // The cells must stay in the order of the column titles in MakeTable.
  const LevelRecord& record = statistics.Of(level);
  // bestSeconds counts only once a puzzle of this level was solved; before that the cell shows a
  // dash.
  const std::optional<std::int64_t> best = record.solved > 0 ? std::optional(record.bestSeconds) : std::nullopt;
  return {QString::number(record.played),         QString::number(record.solved),
          TimeOrDash(best),                        TimeOrDash(statistics.AverageSeconds(level)),
          PercentOrDash(statistics.SolvedPercent(level)), QString::number(record.streak),
          QString::number(record.bestStreak)};
}

// Each level's row is its enum value, so the values in kLevels must run from 0 to size minus one
// for every row to be filled.
QTableWidget* MakeTable(const Statistics& statistics, QWidget* parent) {
  const QStringList columns{QCoreApplication::translate("StatisticsDialog", "Played"),
                            QCoreApplication::translate("StatisticsDialog", "Solved"),
                            QCoreApplication::translate("StatisticsDialog", "Best Time"),
                            QCoreApplication::translate("StatisticsDialog", "Average Time"),
                            QCoreApplication::translate("StatisticsDialog", "Solved Share"),
                            QCoreApplication::translate("StatisticsDialog", "Streak"),
                            QCoreApplication::translate("StatisticsDialog", "Best Streak")};
  auto* table = new QTableWidget(static_cast<int>(kLevels.size()), static_cast<int>(columns.size()), parent);
  table->setObjectName("statisticsTable");
  table->setHorizontalHeaderLabels(columns);
  // The table is read-only; it only shows the numbers.
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (Level level : kLevels) {
    const int row = static_cast<int>(level);
    table->setVerticalHeaderItem(row, new QTableWidgetItem(LevelCaption(level)));
    const QStringList cells = RowOf(statistics, level);
    for (int column = 0; column < cells.size(); ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setTextAlignment(Qt::AlignCenter);
      table->setItem(row, column, item);
    }
  }
  // ResizeToContents keeps each column as wide as its title or its widest cell, whichever is
  // longer in the user's language.
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->resizeColumnsToContents();
  return table;
}

// Every column in view, however long its title is in the user's language.
int TableWidth(const QTableWidget* table) {
  // Vertical header width plus the total length of all sections plus the frame on both sides.
  return table->verticalHeader()->sizeHint().width() + table->horizontalHeader()->length() + 2 * table->frameWidth();
}

}  // namespace

void ShowStatistics(const Statistics& statistics, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName("StatisticsDialog");
  dialog.setWindowTitle(QCoreApplication::translate("StatisticsDialog", "Statistics"));
  auto* layout = new QVBoxLayout(&dialog);
  QTableWidget* table = MakeTable(statistics, &dialog);
  layout->addWidget(table);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  // The Close button emits rejected, which closes the dialog.
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  const QMargins margins = layout->contentsMargins();
  // At least 720 wide: a table 650 wide with margins of 9 and 9 gives 668, so the dialog is 720; a
  // wider table widens it.
  dialog.resize(std::max(720, TableWidth(table) + margins.left() + margins.right()), 240);
  // exec blocks until closed; the dialog lives on the stack and takes its child table and buttons
  // with it on return.
  dialog.exec();
}

}  // namespace quilvane
