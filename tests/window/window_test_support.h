#pragma once

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "cell_box.h"
#include "fm_sudoku.h"

namespace quilvane::testing {

struct SeenMessage {
  QString title;
  QString text;
  QMessageBox::Icon icon;
  bool operator==(const SeenMessage&) const = default;
};

inline char* toString(const SeenMessage& m) {
  return QTest::toString(QStringLiteral("[%1] %2 (icon %3)").arg(m.title, m.text).arg(int(m.icon)));
}

// Watches for the window's modal message boxes while it lives: records each
// one's title, text and icon, then dismisses it by clicking its OK button.
class MessageCatcher : public QObject {
 public:
  // whileShown runs with the box on screen, before it is dismissed.
  explicit MessageCatcher(std::function<void()> whileShown = {}) : whileShown_(std::move(whileShown)) {
    connect(&poll_, &QTimer::timeout, this, &MessageCatcher::Poll);
    poll_.start(2);
  }
  QList<SeenMessage> seen;

 private:
  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible() || box == handling_) return;
    handling_ = box;
    seen.append({box->windowTitle(), box->text(), box->icon()});
    if (whileShown_) whileShown_();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
  }

  QTimer poll_;
  QPointer<QMessageBox> handling_;  // boxes live on the stack: the next may reuse the address
  std::function<void()> whileShown_;
};

// Types each digit of an 81-character puzzle ('.' for empty) into its cell
// with real key presses.
inline void TypePuzzle(FmSudoku& window, const QString& puzzle81) {
  for (int index = 0; index < 81; ++index) {
    const QChar c = puzzle81.at(index);
    if (c.isDigit() && c != QChar('0')) QTest::keyClicks(window.V[index], QString(c));
  }
}

// The 81 cell texts as a person reads them, '.' for an empty cell.
inline QString ShownGrid(const FmSudoku& window) {
  QString shown;
  for (const CellBox* cell : window.V) shown += cell->text().isEmpty() ? QStringLiteral(".") : cell->text();
  return shown;
}

// Shows the window and waits until it is the active one, as a desktop would make it.
inline bool ShowActive(FmSudoku& window) {
  window.show();
  window.activateWindow();
  return QTest::qWaitForWindowActive(&window);
}

inline void Click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

inline SeenMessage Message(const char* title, const char* text, QMessageBox::Icon icon) {
  return {QString::fromUtf8(title), QString::fromUtf8(text), icon};
}

}  // namespace quilvane::testing
