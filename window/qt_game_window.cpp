// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The Qt side of the game's window: message boxes, focus, event-loop turns.

#include "qt_game_window.h"

#include <QMessageBox>

#include "toolkit/qt_text.h"

namespace quilvane {
namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::Critical:
      return QMessageBox::Critical;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Information:
      return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

}  // namespace

void QtGameWindow::Attach(QPushButton* cdReset, std::function<void()> searchTurn) {
  cdReset_ = cdReset;
  searchTurn_ = std::move(searchTurn);
}

void QtGameWindow::ShowMessage(std::string_view prompt, MessageIcon icon, std::string_view title) {
  QMessageBox box(ToQtIcon(icon), ToQString(title), ToQString(prompt), QMessageBox::Ok, window_);
  box.exec();
  window_->activateWindow();  // not every platform hands activation back by itself
}

void QtGameWindow::FocusCdReset() {
  if (cdReset_) cdReset_->setFocus(Qt::OtherFocusReason);
}

void QtGameWindow::SearchTurn() {
  if (searchTurn_) searchTurn_();
}

}  // namespace quilvane
