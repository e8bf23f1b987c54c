// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The mark picker: a popup menu of the nine digits.

#include "board/mark_picker.h"

#include <QCoreApplication>
#include <QMenu>

namespace quilvane {

std::optional<int> PickMark(DigitMask marks, const QPoint& where, QWidget* parent) {
  QMenu menu(parent);
  menu.setObjectName("markPicker");
  menu.setTitle(QCoreApplication::translate("PlayerBoard", "Marks"));
  for (int digit = 1; digit <= 9; ++digit) {
    QAction* action = menu.addAction(QString::number(digit));
    action->setData(digit);
    action->setCheckable(true);
    action->setChecked(marks & DigitBit(digit));
  }
  const QAction* chosen = menu.exec(where);
  if (!chosen) return std::nullopt;
  return chosen->data().toInt();
}

}  // namespace quilvane
