// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The card over the player's board at the end of a game: what it cost and what next.

#include "board/finish_card.h"

#include <QCoreApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "toolkit/qt_text.h"

namespace quilvane {
namespace {

QString Time(std::int64_t seconds) { return ToQString(ClockText(seconds)); }

// "Time 1:57", "Medium", "Best for Medium 1:40", and help or a new best.
QStringList LinesOf(const Finish& finish) {
  QStringList lines{QCoreApplication::translate("FinishCard", "Time %1").arg(Time(finish.seconds))};
  if (finish.level) {
    const QString level = LevelCaption(*finish.level);
    lines << QCoreApplication::translate("FinishCard", "Level %1").arg(level);
    if (finish.newBest) {
      lines << QCoreApplication::translate("FinishCard", "A new best time for %1!").arg(level);
    } else if (finish.bestSeconds) {
      lines << QCoreApplication::translate("FinishCard", "Best for %1 %2").arg(level, Time(*finish.bestSeconds));
    }
  }
  if (finish.helped) lines << QCoreApplication::translate("FinishCard", "Solved with help: no best time");
  return lines;
}

}  // namespace

FinishCard::FinishCard(QWidget* board)
    : QFrame(board), lines_(new QLabel(this)), newPuzzle_(new QPushButton(this)) {
  setObjectName("finishCard");
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::StrongFocus);
  auto* title = new QLabel(QCoreApplication::translate("FinishCard", "Solved!"), this);
  QFont big = title->font();
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  title->setFont(big);
  title->setAlignment(Qt::AlignCenter);
  lines_->setObjectName("finishLines");
  lines_->setAlignment(Qt::AlignCenter);
  newPuzzle_->setObjectName("finishNewPuzzle");
  auto* close = new QPushButton(QCoreApplication::translate("FinishCard", "Close"), this);
  close->setObjectName("finishClose");
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(newPuzzle_);
  buttons->addWidget(close);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(title);
  layout->addWidget(lines_);
  layout->addLayout(buttons);
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  connect(newPuzzle_, &QPushButton::clicked, this, [this] {
    hide();
    emit newPuzzleAsked(level_);
  });
  board->installEventFilter(this);
  hide();
}

void FinishCard::Show(const Finish& finish) {
  level_ = finish.level.value_or(Level::Medium);
  lines_->setText(LinesOf(finish).join('\n'));
  newPuzzle_->setText(QCoreApplication::translate("FinishCard", "New %1 Puzzle").arg(LevelCaption(level_)));
  // The row of buttons keeps its old size until the layout runs again: a
  // longer caption would be cut when the card shows a second time.
  layout()->activate();
  adjustSize();
  Centre();
  show();
  raise();
  newPuzzle_->setFocus(Qt::OtherFocusReason);
}

void FinishCard::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) return hide();
  QFrame::keyPressEvent(event);
}

// Stays in the middle of the board as the window's size changes.
bool FinishCard::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) Centre();
  return QFrame::eventFilter(watched, event);
}

void FinishCard::Centre() {
  const QRect area = parentWidget()->rect();
  move(area.center() - rect().center());
}

}  // namespace quilvane
