// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Shows the statistics as a table, one row per level.

#include "game/statistics_dialog.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "game/game.h"
#include "toolkit/qt_text.h"

namespace quilvane {
namespace {

QString TimeOrDash(std::optional<std::int64_t> seconds) {
  return seconds ? ToQString(ClockText(*seconds)) : QStringLiteral("\u2013");
}

QTableWidget* MakeTable(const Statistics& statistics, QWidget* parent) {
  auto* table = new QTableWidget(static_cast<int>(kLevels.size()), 4, parent);
  table->setObjectName("statisticsTable");
  table->setHorizontalHeaderLabels({"Played", "Solved", "Best Time", "Average Time"});
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (Level level : kLevels) {
    const int row = static_cast<int>(level);
    const LevelRecord& record = statistics.Of(level);
    table->setVerticalHeaderItem(row, new QTableWidgetItem(ToQString(LevelName(level))));
    const std::optional<std::int64_t> best = record.solved > 0 ? std::optional(record.bestSeconds) : std::nullopt;
    const QStringList cells = {QString::number(record.played), QString::number(record.solved), TimeOrDash(best),
                               TimeOrDash(statistics.AverageSeconds(level))};
    for (int column = 0; column < cells.size(); ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      item->setTextAlignment(Qt::AlignCenter);
      table->setItem(row, column, item);
    }
  }
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  return table;
}

}  // namespace

void ShowStatistics(const Statistics& statistics, QWidget* parent) {
  QDialog dialog(parent);
  dialog.setObjectName("StatisticsDialog");
  dialog.setWindowTitle("Statistics");
  auto* layout = new QVBoxLayout(&dialog);
  QTableWidget* table = MakeTable(statistics, &dialog);
  layout->addWidget(table);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  layout->addWidget(buttons);
  dialog.resize(520, 240);
  dialog.exec();
}

}  // namespace quilvane
