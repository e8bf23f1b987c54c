#include "qt_window_services.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "grid_view.h"

namespace quilvane {
namespace {

// A search asks for a turn at every step, millions of times a second. Reading
// the clock that often would cost more than the step, so it is read every few
// hundred calls, and the event loop runs at most once per interval: often
// enough for a smooth display and quick answers to clicks.
constexpr unsigned kCallsPerClockCheck = 512;
constexpr qint64 kTurnIntervalMs = 10;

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

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QtWindowServices::QtWindowServices(GridView& view, QWidget* window, QPushButton* cdSolve,
                                   QPushButton* cdReset)
    : view_(view), window_(window), cdSolve_(cdSolve), cdReset_(cdReset) {
  sinceLastTurn_.start();
}

void QtWindowServices::ShowMessage(std::string_view prompt, MessageIcon icon, std::string_view title) {
  view_.Refresh();  // the box judges what the user can see behind it
  QMessageBox box(ToQtIcon(icon), ToQString(title), ToQString(prompt), QMessageBox::Ok, window_);
  box.exec();
  window_->activateWindow();  // not every platform hands activation back by itself
}

void QtWindowServices::SetCdSolveEnabled(bool enabled) { cdSolve_->setEnabled(enabled); }

void QtWindowServices::FocusCdReset() { cdReset_->setFocus(Qt::OtherFocusReason); }

bool QtWindowServices::ProcessEvents() {
  const unsigned stopsBefore = stopRequests_;
  if (++callsSinceClockCheck_ >= kCallsPerClockCheck) {
    callsSinceClockCheck_ = 0;
    if (sinceLastTurn_.elapsed() >= kTurnIntervalMs) GiveEventLoopATurn();
  }
  return stopRequests_ == stopsBefore;
}

void QtWindowServices::GiveEventLoopATurn() {
  view_.Refresh();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  sinceLastTurn_.restart();
}

}  // namespace quilvane
