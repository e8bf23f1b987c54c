// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// The arrow keys between cells: the rule of where a key leads, then the real
// keys in the real window.

#include <QtTest>

#include "board/cell_moves.h"
#include "puzzles.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

// Registers CellMove as a meta type, which QTest::addColumn needs so that rule_data() can put
// moves into a column and rule() can read them back with QFETCH.
Q_DECLARE_METATYPE(CellMove)

class CellMovesTest : public WindowTestCase {
  Q_OBJECT

 public:
  CellMovesTest() : WindowTestCase() {}

 private slots:
  void rule_data();
  void rule();
  void arrowKeys_data();
  void arrowKeys();
  void leftAndRightWalkTheCaretThroughALongerText();
  void arrivingSelectsTheTextSoADigitReplacesIt_data();
  void arrivingSelectsTheTextSoADigitReplacesIt();

 private:
  void Lock(const QList<int>& cells);
  // Sends the key to whichever widget has focus, not to a fixed cell, so each press lands where
  // the press before it left the focus. The modifiers go along, so keypad and shift presses reach
  // the widget as pressed.
  static void Press(QKeyCombination key) {
    QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
  }
  // The focused widget's index among the cell boxes in ui->V, or -1 when the focus is on anything
  // else, so a move that leaves the board fails the comparison instead of matching a cell.
  int FocusedCell() const {
    const auto found = std::find(ui->V.begin(), ui->V.end(), QApplication::focusWidget());
    return found == ui->V.end() ? -1 : int(found - ui->V.begin());
  }

};

// Columns: from, move, locked cells, where the move lands (-1: nowhere).
void CellMovesTest::rule_data() {
  QTest::addColumn<int>("from");
  QTest::addColumn<CellMove>("move");
  QTest::addColumn<QList<int>>("locked");
  QTest::addColumn<int>("lands");
  using enum CellMove;
  // Cells count row by row from 0, nine to a row: 40 is row 4, column 4, so up takes 9 off (31)
  // and down adds 9 (49).
  QTest::newRow("up") << 40 << kUp << QList<int>{} << 31;
  QTest::newRow("down") << 40 << kDown << QList<int>{} << 49;
  QTest::newRow("up at the top edge") << 4 << kUp << QList<int>{} << -1;
  QTest::newRow("down at the bottom edge") << 76 << kDown << QList<int>{} << -1;
  // Up from 40 passes over locked 31 and 22 and stops at the first free cell in the column, 13.
  QTest::newRow("up skips locked") << 40 << kUp << QList<int>{31, 22} << 13;
  QTest::newRow("down skips locked") << 40 << kDown << QList<int>{49} << 58;
  // Above 22 are only 13 and 4, both locked, so the move goes nowhere rather than stopping on a
  // locked cell.
  QTest::newRow("up with only locked cells above") << 22 << kUp << QList<int>{13, 4} << -1;
  // Every cell below 9 in column 0 is locked, and down never wraps into another column, so nothing
  // is reached.
  QTest::newRow("down stays in its column") << 9 << kDown << QList<int>{18, 27, 36, 45, 54, 63, 72} << -1;
  QTest::newRow("previous") << 40 << kPrevious << QList<int>{} << 39;
  QTest::newRow("next") << 40 << kNext << QList<int>{} << 41;
  // Previous and next follow the cell index, so they cross row ends: 9, the first cell of row 1,
  // goes back to 8, the last of row 0.
  QTest::newRow("previous: end of the row above") << 9 << kPrevious << QList<int>{} << 8;
  QTest::newRow("next: start of the row below") << 8 << kNext << QList<int>{} << 9;
  QTest::newRow("previous skips locked") << 9 << kPrevious << QList<int>{8, 7} << 6;
  QTest::newRow("next skips locked across rows") << 16 << kNext << QList<int>{17, 18} << 19;
  // The index walk does not wrap from one end of the board to the other.
  QTest::newRow("previous from cell 0") << 0 << kPrevious << QList<int>{} << -1;
  QTest::newRow("next from cell 80") << 80 << kNext << QList<int>{} << -1;
  QTest::newRow("next with only locked cells after") << 78 << kNext << QList<int>{79, 80} << -1;
  QTest::newRow("previous with only locked cells before") << 2 << kPrevious << QList<int>{0, 1} << -1;
}

void CellMovesTest::rule() {
  QFETCH(int, from);
  QFETCH(CellMove, move);
  QFETCH(QList<int>, locked);
  QFETCH(int, lands);
  FreeCells free;
  // Every cell starts free and each locked one is then cleared, so the tables list only the
  // exceptions.
  free.set();
  for (int cell : locked) free.reset(cell);
  // A move with no target is compared as -1, the tables' nowhere.
  QCOMPARE(CellAfterMove(from, move, free).value_or(-1), lands);
}

// Locks the cells as givens: their digits come from a solved grid, so the
// validation finds no repeat.
void CellMovesTest::Lock(const QList<int>& cells) {
  const std::string solution = PuzzleNamed("wikipedia_example").result;
  // One key per cell goes into the classic board's boxes. Validate then turns them into givens,
  // which disables their boxes. An empty list still clicks Validate.
  for (int cell : cells) QTest::keyClicks(ui->V[cell], QString(QChar(solution[cell])));
  MessageCatcher catcher;
  Click(ui->cdValidate);
  // A message from the validation would mean a repeat or an error, so none may appear.
  QCOMPARE(catcher.seen, QList<SeenMessage>{});
  for (int cell : cells) QVERIFY(!ui->V[cell]->isEnabled());
}

void CellMovesTest::arrowKeys_data() {
  QTest::addColumn<QList<int>>("locked");
  QTest::addColumn<int>("from");
  QTest::addColumn<QList<QKeyCombination>>("keys");
  QTest::addColumn<int>("lands");
  using Keys = QList<QKeyCombination>;
  QTest::newRow("down") << QList<int>{} << 40 << Keys{Qt::Key_Down} << 49;
  QTest::newRow("up") << QList<int>{} << 40 << Keys{Qt::Key_Up} << 31;
  QTest::newRow("up skips locked") << QList<int>{31, 22} << 40 << Keys{Qt::Key_Up} << 13;
  QTest::newRow("down skips locked") << QList<int>{49} << 40 << Keys{Qt::Key_Down} << 58;
  // Where the rule finds nowhere, the window leaves the focus on the cell it started from.
  QTest::newRow("up at the top edge") << QList<int>{} << 4 << Keys{Qt::Key_Up} << 4;
  QTest::newRow("down at the bottom edge") << QList<int>{} << 76 << Keys{Qt::Key_Down} << 76;
  QTest::newRow("up with only locked cells above") << QList<int>{13, 4} << 22 << Keys{Qt::Key_Up} << 22;
  QTest::newRow("right from an empty cell") << QList<int>{} << 8 << Keys{Qt::Key_Right} << 9;
  QTest::newRow("left from an empty cell") << QList<int>{} << 9 << Keys{Qt::Key_Left} << 8;
  QTest::newRow("left skips locked") << QList<int>{8, 7} << 9 << Keys{Qt::Key_Left} << 6;
  QTest::newRow("right skips locked") << QList<int>{17, 18} << 16 << Keys{Qt::Key_Right} << 19;
  QTest::newRow("left at cell 0") << QList<int>{} << 0 << Keys{Qt::Key_Left} << 0;
  QTest::newRow("right at cell 80") << QList<int>{} << 80 << Keys{Qt::Key_Right} << 80;
  QTest::newRow("right with only locked cells after") << QList<int>{79, 80} << 78 << Keys{Qt::Key_Right} << 78;
  // The keypad modifier must not change the move: down from 40 to 49, then left to 48.
  QTest::newRow("keypad arrows") << QList<int>{} << 40
                                 << Keys{Qt::KeypadModifier | Qt::Key_Down, Qt::KeypadModifier | Qt::Key_Left} << 48;
  // With 11 locked: right to 1, right to 2, down skips 11 to 20, left to 19, up to 10.
  QTest::newRow("a walk") << QList<int>{11} << 0
                          << Keys{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up} << 10;
  // Shift with an arrow selects inside the cell's text and does not move to another cell.
  QTest::newRow("shift+right selects, stays") << QList<int>{} << 8 << Keys{Qt::ShiftModifier | Qt::Key_Right} << 8;
}

void CellMovesTest::arrowKeys() {
  QFETCH(QList<int>, locked);
  QFETCH(int, from);
  QFETCH(QList<QKeyCombination>, keys);
  QFETCH(int, lands);
  Lock(locked);
  // The click puts the focus on the starting cell, which is checked before any key is sent.
  QTest::mouseClick(ui->V[from], Qt::LeftButton);
  QCOMPARE(FocusedCell(), from);
  MessageCatcher catcher;
  for (QKeyCombination key : keys) Press(key);
  QCOMPARE(FocusedCell(), lands);
  QCOMPARE(catcher.seen, QList<SeenMessage>{});
}

// Inside a cell the caret moves as usual; only past the text's ends does
// the focus move on. Arriving selects the text, and one press leaves again.
void CellMovesTest::leftAndRightWalkTheCaretThroughALongerText() {
  CellBox* cell = ui->V[30];
  QTest::keyClicks(cell, "123");
  // Focus given by code rather than by an arrow does not select the text, so the caret sits at the
  // end, after the three digits.
  cell->setFocus(Qt::OtherFocusReason);
  QCOMPARE(cell->cursorPosition(), 3);
  MessageCatcher catcher;
  // Each press moves the caret one place while the text still has room to its left, and the focus
  // stays on 30.
  for (int caret : {2, 1, 0}) {
    Press(Qt::Key_Left);
    QCOMPARE(FocusedCell(), 30);
    QCOMPARE(cell->cursorPosition(), caret);
  }
  // With the caret at 0, the next press leaves the cell for 29.
  Press(Qt::Key_Left);
  QCOMPARE(FocusedCell(), 29);
  // Coming back into 30 by an arrow selects all its text.
  Press(Qt::Key_Right);
  QCOMPARE(FocusedCell(), 30);
  QCOMPARE(cell->selectedText(), QString("123"));
  // With the whole text selected, one press leaves the cell even though the caret could still
  // move.
  Press(Qt::Key_Right);
  QCOMPARE(FocusedCell(), 31);
  Press(Qt::Key_Left);
  QCOMPARE(cell->selectedText(), QString("123"));
  Press(Qt::Key_Left);
  QCOMPARE(FocusedCell(), 29);

  // With the caret set in the middle, a right press only moves it to 2, and the text stays whole.
  cell->setFocus(Qt::OtherFocusReason);
  cell->setCursorPosition(1);
  Press(Qt::Key_Right);
  QCOMPARE(FocusedCell(), 30);
  QCOMPARE(cell->cursorPosition(), 2);
  QCOMPARE(cell->text(), QString("123"));
  QCOMPARE(catcher.seen, QList<SeenMessage>{});
}

void CellMovesTest::arrivingSelectsTheTextSoADigitReplacesIt_data() {
  QTest::addColumn<int>("key");
  QTest::addColumn<int>("lands");
  QTest::newRow("up") << int(Qt::Key_Up) << 31;
  QTest::newRow("down") << int(Qt::Key_Down) << 49;
  QTest::newRow("left") << int(Qt::Key_Left) << 39;
  QTest::newRow("right") << int(Qt::Key_Right) << 41;
}

void CellMovesTest::arrivingSelectsTheTextSoADigitReplacesIt() {
  QFETCH(int, key);
  QFETCH(int, lands);
  // Two digits, so arriving must select both for a single key to replace them.
  QTest::keyClicks(ui->V[lands], "78");
  // Starting from 40, each table key reaches its direct neighbour: 31, 49, 39 or 41.
  ui->V[40]->setFocus(Qt::OtherFocusReason);
  MessageCatcher catcher;
  Press(Qt::Key(key));
  QCOMPARE(FocusedCell(), lands);
  QCOMPARE(ui->V[lands]->selectedText(), QString("78"));
  // The 3 replaces the selection, so the cell reads 3 and keeps neither old digit.
  Press(Qt::Key_3);
  QCOMPARE(ui->V[lands]->text(), QString("3"));
  QCOMPARE(catcher.seen, QList<SeenMessage>{});
}

QTEST_MAIN(CellMovesTest)
#include "cell_moves_test.moc"
