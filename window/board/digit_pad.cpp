// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The digit buttons below the player's board and the counts they show.

#include "board/digit_pad.h"

#include <QBoxLayout>
#include <QToolButton>

#include "board/player_board.h"

namespace quilvane {

DigitPad::DigitPad(Game& game, PlayerBoard* board, QWidget* parent)
    : QWidget(parent), game_(game), board_(board) {
  setObjectName("digitPad");
  // Two rows, so the pad is never wider than the smallest board.
  auto* rows = new QVBoxLayout(this);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(4);
  auto* digitRow = new QHBoxLayout;
  auto* commandRow = new QHBoxLayout;
  rows->addLayout(digitRow);
  rows->addLayout(commandRow);
  for (int digit = 1; digit <= 9; ++digit) {
    QToolButton* button = AddButton(digitRow, QStringLiteral("digit%1").arg(digit), QString::number(digit));
    connect(button, &QToolButton::clicked, this, [this, digit] { board_->EnterDigit(digit); });
    digits_[digit - 1] = button;
  }
  QToolButton* clear = AddButton(commandRow, "clearCell", "Clear");
  clear->setToolTip("Clear the selected cell (Delete)");
  connect(clear, &QToolButton::clicked, board_, &PlayerBoard::ClearSelected);
  marks_ = AddButton(commandRow, "marksMode", "Marks");
  marks_->setCheckable(true);
  marks_->setToolTip("Digits toggle marks (N)");
  connect(marks_, &QToolButton::toggled, board_, &PlayerBoard::SetMarkingMode);
  connect(board_, &PlayerBoard::markingModeChanged, marks_, &QToolButton::setChecked);
  ShowCounts();
  game_.AddObserver(this);
}

DigitPad::~DigitPad() { game_.RemoveObserver(this); }

QToolButton* DigitPad::AddButton(QBoxLayout* row, const QString& name, const QString& text) {
  auto* button = new QToolButton(this);
  button->setText(text);
  button->setObjectName(name);
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  row->addWidget(button);
  return button;
}

void DigitPad::CellsChanged(const std::bitset<kCellCount>&) { ShowCounts(); }

void DigitPad::GameChanged(GameChanges changes) {
  if (changes.Has(GameChange::Clock)) setEnabled(!game_.Paused());
}

// Each digit over how many of it are still to place.
void DigitPad::ShowCounts() {
  const std::array<int, 9> left = game_.DigitsToPlace();
  for (int digit = 1; digit <= 9; ++digit) {
    QToolButton* button = digits_[digit - 1];
    const int count = left[digit - 1];
    const QString shown = QStringLiteral("%1\n%2").arg(digit).arg(count);
    if (button->text() == shown) continue;  // a search's every turn changes no count
    button->setText(shown);
    button->setAccessibleName(QStringLiteral("%1, %2 to place").arg(digit).arg(count));
    button->setToolTip(QStringLiteral("Place %1: %2 still to place").arg(digit).arg(count));
    button->setEnabled(count > 0);
  }
}

}  // namespace quilvane
