// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Window tests of the digit pad below the player's board: playing by mouse alone.

#include <QAccessible>
#include <QMenuBar>
#include <QToolButton>
#include <QtTest>

#include "puzzles.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

namespace {

// The named puzzle's givens as text, with '.' for each empty cell, which the first-empty lookup
// below relies on.
const QString kWikipedia = QString::fromStdString(PuzzleNamed("wikipedia_example").givens);

}  // namespace

class DigitPadTest : public WindowTestCase {
  Q_OBJECT

 private slots:
  void init();

  void digitsShowHowManyAreLeftToPlace();
  void aFullDigitIsGreyedUntilOneGoes();
  void aClickDoesWhatTypingDoes_data();
  void aClickDoesWhatTypingDoes();
  void marksFollowsTheMarkingMode();
  void theBoardKeepsTheFocus();
  void pausedGreysThePad();
  void onlyThePlayersBoardHasIt();

 private:
  // Pad buttons are found by object name: digit1 to digit9, clearCell and marksMode.
  QToolButton* button(const QString& name) { return window->findChild<QToolButton*>(name); }
  QToolButton* digit(int digit) { return button(QStringLiteral("digit%1").arg(digit)); }
  void click(const QString& name) { QTest::mouseClick(button(name), Qt::LeftButton); }
  // value and description read a cell through its accessible interface: the digit it holds, or its
  // marks as in "marks 2 8".
  QString value(int index) { return AccessibleCell(board, index)->text(QAccessible::Value); }
  QString description(int index) { return AccessibleCell(board, index)->text(QAccessible::Description); }
  // The count a digit's button shows below the digit, as a person reads it.
  QString shownCount(int d) { return digit(d)->text().section('\n', 1); }

  PlayerBoard* board = nullptr;
};

void DigitPadTest::init() {
  // Stored settings are cleared so that view choices from an earlier run do not change the board.
  QSettings().clear();
  OpenWindow();
  board = ShowPlayersBoard(*window);
  QVERIFY(board);
  // All nine digit buttons must exist and be visible before any test runs.
  for (int d = 1; d <= 9; ++d) QVERIFY(digit(d) && digit(d)->isVisible());
}

// Counted from the puzzle as it stands: each digit's givens and entries.
void DigitPadTest::digitsShowHowManyAreLeftToPlace() {
  // On an empty board nothing is placed yet, so every button shows its digit over 9.
  for (int d = 1; d <= 9; ++d) QCOMPARE(digit(d)->text(), QStringLiteral("%1\n9").arg(d));
  // The puzzle is typed and validated on the classic board. The player's board is then shown again
  // and its pointer fetched anew.
  QVERIFY(ClickMenus(*window, {"View", "Classic Board"}));
  TypePuzzle(*ui, kWikipedia);
  Click(ui->cdValidate);
  board = ShowPlayersBoard(*window);
  QVERIFY(board);
  for (int d = 1; d <= 9; ++d) {
    // For example, a digit that appears three times among the givens shows 6, and its accessible
    // name reads "d, 6 to place".
    const int left = 9 - static_cast<int>(kWikipedia.count(QChar('0' + d)));
    QCOMPARE(shownCount(d), QString::number(left));
    QCOMPARE(digit(d)->accessibleName(), QStringLiteral("%1, %2 to place").arg(d).arg(left));
  }
  // The puzzle's first empty cell, free to take the 7.
  const int free = static_cast<int>(kWikipedia.indexOf('.'));
  const QString sevensBefore = shownCount(7);
  ClickCell(board, free);
  click("digit7");
  QCOMPARE(value(free), QString("7"));
  QCOMPARE(shownCount(7), QString::number(sevensBefore.toInt() - 1));
  QTest::keyClick(board, Qt::Key_Z, Qt::ControlModifier);  // undo counts again too
  QCOMPARE(shownCount(7), sevensBefore);
}

// Nine 5s placed by clicks leave none to place: the button greys and takes
// no click; clearing one brings it back.
void DigitPadTest::aFullDigitIsGreyedUntilOneGoes() {
  // One cell in each row, column and box, so nine 5s stand without a repeat. The button must stay
  // enabled up to the ninth.
  const int cells[] = {0, 12, 24, 28, 40, 52, 56, 68, 80};
  for (int index : cells) {
    QVERIFY(digit(5)->isEnabled());
    ClickCell(board, index);
    click("digit5");
  }
  QCOMPARE(shownCount(5), QString("0"));
  QVERIFY(!digit(5)->isEnabled());
  // A click on the greyed 5 does nothing, so cell 1 stays empty.
  ClickCell(board, 1);
  click("digit5");
  QCOMPARE(value(1), QString());
  // Only the full digit greys; the other digits stay usable.
  QVERIFY(digit(4)->isEnabled());
  ClickCell(board, 40);
  click("clearCell");
  QCOMPARE(value(40), QString());
  QVERIFY(digit(5)->isEnabled());
  QCOMPARE(shownCount(5), QString("1"));
}

void DigitPadTest::aClickDoesWhatTypingDoes_data() {
  QTest::addColumn<int>("cell");
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<QString>("value");
  QTest::addColumn<QString>("marks");
  QTest::newRow("a digit is placed") << 40 << QStringList{"digit7"} << "7" << "";
  QTest::newRow("another replaces it") << 40 << QStringList{"digit7", "digit2"} << "2" << "";
  QTest::newRow("Clear empties the cell") << 40 << QStringList{"digit7", "clearCell"} << "" << "";
  QTest::newRow("in marks mode digits are marks") << 40 << QStringList{"marksMode", "digit8", "digit2"} << ""
                                                  << "marks 2 8";
  // Clicking a mark that is already there takes it away: 8 goes and 2 remains.
  QTest::newRow("a mark clicked twice goes") << 40 << QStringList{"marksMode", "digit8", "digit2", "digit8"} << ""
                                             << "marks 2";
  QTest::newRow("Clear takes the marks") << 40 << QStringList{"marksMode", "digit3", "clearCell"} << "" << "";
  // Marks mode is switched off again before the 6, so the 6 is placed and the marks go.
  QTest::newRow("a digit replaces marks") << 40 << QStringList{"marksMode", "digit3", "marksMode", "digit6"} << "6"
                                          << "";
  QTest::newRow("a given never changes") << 0 << QStringList{"digit3"} << "5" << "";
  QTest::newRow("nor takes marks") << 0 << QStringList{"marksMode", "digit3"} << "5" << "";
}

void DigitPadTest::aClickDoesWhatTypingDoes() {
  QFETCH(int, cell);
  QFETCH(QStringList, clicks);
  QFETCH(QString, value);
  QFETCH(QString, marks);
  // Cell 0 gets a 5, and Validate makes it a given before the catcher starts, so the given rows
  // have a fixed cell to test.
  ClickCell(board, 0);
  QTest::keyClick(board, Qt::Key_5);
  Click(ui->cdValidate);  // cell 0 is a given
  MessageCatcher catcher;
  ClickCell(board, cell);
  for (const QString& name : clicks) click(name);
  QCOMPARE(this->value(cell), value);
  QCOMPARE(description(cell), marks);
  // The classic cell shows the value or, without one, the marks run together: "marks 2 8" becomes
  // "28", and no marks become empty text.
  QCOMPARE(ui->V[cell]->text(), value.isEmpty() ? QString(marks).remove("marks ").remove(' ') : value);
  QVERIFY(catcher.seen.isEmpty());
}

// One marking mode: the key N, View > Marking Mode and the Marks button.
void DigitPadTest::marksFollowsTheMarkingMode() {
  QAction* mode = MenuItem(MenuItem(window->menuBar(), "View")->menu(), "Marking Mode (N)");
  QToolButton* marks = button("marksMode");
  QVERIFY(marks->isCheckable() && !marks->isChecked());
  // The key, the button, the menu item and the board's own state are checked in turn, so each
  // switch is seen to move the others.
  QTest::keyClick(board, Qt::Key_N);
  QVERIFY(marks->isChecked());
  click("marksMode");
  QVERIFY(!board->markingMode());
  QVERIFY(!mode->isChecked());
  click("marksMode");
  QVERIFY(mode->isChecked());
  QVERIFY(ClickMenus(*window, {"View", "Marking Mode (N)"}));
  QVERIFY(!marks->isChecked());
}

// The buttons take no focus: keys go on working on the board after a click.
void DigitPadTest::theBoardKeepsTheFocus() {
  ClickCell(board, 30);
  click("digit4");
  // After the clicks the board still has the focus. With marks mode on, the 9 typed after moving
  // right becomes a mark in 31, while 30 keeps its 4.
  click("marksMode");
  QVERIFY(board->hasFocus());
  QTest::keyClick(board, Qt::Key_Right);
  QTest::keyClick(board, Qt::Key_9);
  QCOMPARE(board->selected(), 31);
  QCOMPARE(description(31), QString("marks 9"));
  QCOMPARE(value(30), QString("4"));
}

void DigitPadTest::pausedGreysThePad() {
  ClickCell(board, 10);
  QTest::keyClick(board, Qt::Key_P);
  QVERIFY(board->paused());
  QVERIFY(!digit(3)->isEnabled() && !button("clearCell")->isEnabled() && !button("marksMode")->isEnabled());
  // The click on the greyed button does nothing, so cell 10 is still empty once the game is
  // resumed.
  click("digit3");
  QTest::keyClick(board, Qt::Key_P);
  QVERIFY(!board->paused());
  QVERIFY(digit(3)->isEnabled());
  QCOMPARE(value(10), QString());
  click("digit3");
  QCOMPARE(value(10), QString("3"));
}

// The classic board stays as it always was.
void DigitPadTest::onlyThePlayersBoardHasIt() {
  QVERIFY(ClickMenus(*window, {"View", "Classic Board"}));
  for (int d = 1; d <= 9; ++d) QVERIFY(!digit(d)->isVisible());
  QVERIFY(!button("clearCell")->isVisible() && !button("marksMode")->isVisible());
  // Besides the hidden buttons, the classic board's client area is held to an exact size.
  QCOMPARE(window->findChild<QWidget*>("ClientArea")->size(), QSize(594, 566));
}

QTEST_MAIN(DigitPadTest)
#include "digit_pad_test.moc"
