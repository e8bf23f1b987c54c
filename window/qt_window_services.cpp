// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The Qt side of WindowServices: message boxes, the solve button, focus, event-loop turns.

#include "qt_window_services.h"

#include <QMessageBox>
#include <QPushButton>

#include "board/grid_view.h"
#include "search/search_runner.h"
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

QtWindowServices::QtWindowServices(GridView& view, SearchRunner& search, QWidget* window, QPushButton* cdSolve,
                                   QPushButton* cdReset)
    : view_(view), search_(search), window_(window), cdSolve_(cdSolve), cdReset_(cdReset) {}

void QtWindowServices::ShowMessage(std::string_view prompt, MessageIcon icon, std::string_view title) {
  view_.Refresh();  // the box judges what the user can see behind it
  QMessageBox box(ToQtIcon(icon), ToQString(title), ToQString(prompt), QMessageBox::Ok, window_);
  box.exec();
  window_->activateWindow();  // not every platform hands activation back by itself
}

void QtWindowServices::SetCdSolveEnabled(bool enabled) { cdSolve_->setEnabled(enabled); }

void QtWindowServices::FocusCdReset() { cdReset_->setFocus(Qt::OtherFocusReason); }

bool QtWindowServices::ProcessEvents() { return search_.Step(); }

}  // namespace quilvane
