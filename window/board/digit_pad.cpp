// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The digit buttons below the player's board and the counts they show.

#include "board/digit_pad.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>
#include <algorithm>

#include "board/player_board.h"

namespace quilvane {
namespace {

// A digit over its count, the digit large: the text "5\n3" drawn as a
// person reads a phone Sudoku's keypad.
class DigitButton : public QToolButton {
 public:
  using QToolButton::QToolButton;

  // Measures the text "digit\ncount" as two lines, then doubles the width and adds padding, so a
  // text 10 pixels wide and 30 high asks for 32 x 38.
  QSize sizeHint() const override {
    const QSize lines = fontMetrics().size(0, text());
    return QSize(lines.width() * 2 + 12, lines.height() + 8);
  }
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  // Lets the style draw the button's frame and state with the text cleared, so "5\n3" is never
  // drawn as plain text; the two lines are then drawn by hand.
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionToolButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawComplexControl(QStyle::CC_ToolButton, option);
    const QRect inside = rect().adjusted(2, 2, -2, -2);
    // The digit takes the top two thirds of the area inside a 2-pixel margin, and the count takes
    // the rest: 60 pixels inside give the digit 40 and the count 20.
    const QRect digitPart(inside.left(), inside.top(), inside.width(), inside.height() * 2 / 3);
    const QRect countPart(inside.left(), digitPart.bottom(), inside.width(), inside.height() - digitPart.height());
    QFont big = font();
    // Sized in pixels from the digit's share of the height (40 gives 30), with at least 8 so a
    // squeezed button still shows a digit.
    big.setPixelSize(std::max(8, digitPart.height() * 3 / 4));
    big.setBold(true);
    painter.setFont(big);
    const QPalette::ColorRole role = QPalette::ButtonText;
    // The first line of the text is the digit; the second call draws everything after the first
    // newline, the count.
    style()->drawItemText(&painter, digitPart, Qt::AlignCenter, palette(), isEnabled(), text().section('\n', 0, 0), role);
    painter.setFont(font());
    style()->drawItemText(&painter, countPart, Qt::AlignCenter, palette(), isEnabled(), text().section('\n', 1), role);
  }
};

}  // namespace

DigitPad::DigitPad(Game& game, PlayerBoard* board, QWidget* parent)
    : QWidget(parent), game_(game), board_(board) {
  setObjectName("digitPad");
  auto* row = new QHBoxLayout(this);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(4);
  for (int digit = 1; digit <= 9; ++digit) {
    // Each lambda keeps its own copy of the digit, so button k always enters k however the row is
    // laid out.
    QToolButton* button = AddButton(row, new DigitButton(this), QStringLiteral("digit%1").arg(digit));
    connect(button, &QToolButton::clicked, this, [this, digit] { board_->EnterDigit(digit); });
    digits_[digit - 1] = button;
  }
  QToolButton* clear = AddButton(row, new QToolButton(this), "clearCell");
  clear->setText(QCoreApplication::translate("DigitPad", "Clear"));
  clear->setToolTip(QCoreApplication::translate("DigitPad", "Clear the selected cell (Delete)"));
  connect(clear, &QToolButton::clicked, board_, &PlayerBoard::ClearSelected);
  marks_ = AddButton(row, new QToolButton(this), "marksMode");
  marks_->setText(QCoreApplication::translate("DigitPad", "Marks"));
  marks_->setCheckable(true);
  marks_->setToolTip(QCoreApplication::translate("DigitPad", "Digits toggle marks (N)"));
  // The two connections keep the Marks button and the board's mode in step both ways; setChecked
  // with the state already held emits no toggled, so they do not loop.
  connect(marks_, &QToolButton::toggled, board_, &PlayerBoard::SetMarkingMode);
  connect(board_, &PlayerBoard::markingModeChanged, marks_, &QToolButton::setChecked);
  // Fills in the counts before observing, so the buttons have their text and enabled state from
  // the start.
  ShowCounts();
  game_.AddObserver(this);
}

DigitPad::~DigitPad() { game_.RemoveObserver(this); }

QToolButton* DigitPad::AddButton(QBoxLayout* row, QToolButton* button, const QString& name) {
  button->setObjectName(name);
  button->setFocusPolicy(Qt::NoFocus);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  row->addWidget(button);
  return button;
}

// The changed cells are not looked at; every change recounts all nine digits.
void DigitPad::CellsChanged(const std::bitset<kCellCount>&) { ShowCounts(); }

void DigitPad::GameChanged(GameChanges changes) {
  // Pausing and resuming come as clock changes, so the pad is greyed or restored here.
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
    button->setAccessibleName(QCoreApplication::translate("DigitPad", "%1, %2 to place").arg(digit).arg(count));
    button->setToolTip(QCoreApplication::translate("DigitPad", "Place %1: %2 still to place").arg(digit).arg(count));
    // A digit with none left to place is greyed and cannot be clicked.
    button->setEnabled(count > 0);
  }
}

}  // namespace quilvane
