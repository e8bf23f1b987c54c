// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Window tests of typing, the warning and temporary numbers in the cells.

#include <QLabel>
#include <QtTest>

#include "puzzles.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

// The tests drive the classic board's cells ui->V directly, indexed 0 to 80.
class CellEditingTest : public WindowTestCase {
  Q_OBJECT

 public:
  // These tests are about what the search does, not its pace.
  CellEditingTest() : WindowTestCase("Full Speed") {}

 private slots:
  void typedKeys_data();
  void typedKeys();
  void pasteIsNotWarnedAbout();
  void doubleClicksAlternateWhateverCellTheyHit();
  void resetAfterValidationUnlocksAndHidesTheInformation();
  void resetKeepsTheLookOfASmallCell();
  void testCommand_data();
  void testCommand();
  void testCommandOnAGridFilledByTheSolver();
  void quitClosesTheWindow();

 private:
  void typeGrid(const QString& grid);
};

void CellEditingTest::typedKeys_data() {
  QTest::addColumn<QTestEventList>("keys");
  QTest::addColumn<int>("warnings");
  QTest::addColumn<QString>("shown");
  // The lambda builds plain key clicks without modifiers, to be replayed on the cell in order.
  auto keys = [](std::initializer_list<Qt::Key> list) {
    QTestEventList events;
    for (Qt::Key key : list) events.addKeyClick(key);
    return events;
  };
  // Each row starts from a cell showing "56" with the caret at its end.
  QTest::newRow("digit") << keys({Qt::Key_7}) << 0 << "567";
  // Each row gives the keys, the number of warnings they raise and the text the cell shows
  // afterwards.
  QTest::newRow("zero") << keys({Qt::Key_0}) << 1 << "560";
  QTest::newRow("letter") << keys({Qt::Key_A}) << 1 << "56a";
  QTest::newRow("minus") << keys({Qt::Key_Minus}) << 1 << "56-";
  // Backspace raises a warning but still removes the 6.
  QTest::newRow("backspace") << keys({Qt::Key_Backspace}) << 1 << "5";
  // Enter and Escape each warn and leave the text as it was.
  QTest::newRow("enter") << keys({Qt::Key_Return}) << 1 << "56";
  QTest::newRow("escape") << keys({Qt::Key_Escape}) << 1 << "56";
  // Delete after a Left removes the 6 without any warning.
  QTest::newRow("left then delete") << keys({Qt::Key_Left, Qt::Key_Delete}) << 0 << "5";
  QTest::newRow("arrows and home") << keys({Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End})
                                   << 0 << "56";
  QTest::newRow("home then digit") << keys({Qt::Key_Home, Qt::Key_9}) << 0 << "956";
  // Function keys, Shift alone and Tab pass without a warning.
  QTest::newRow("function key") << keys({Qt::Key_F2}) << 0 << "56";
  QTest::newRow("shift alone") << keys({Qt::Key_Shift}) << 0 << "56";
  QTest::newRow("tab moves on") << keys({Qt::Key_Tab}) << 0 << "56";
}

void CellEditingTest::typedKeys() {
  QFETCH(QTestEventList, keys);
  QFETCH(int, warnings);
  QFETCH(QString, shown);
  CellBox* cell = ui->V[12];
  cell->setFocus();
  QTest::keyClicks(cell, "56");
  // The catcher is created after "56" is typed, so only the warnings raised by the row's keys are
  // counted.
  MessageCatcher catcher;
  keys.simulate(cell);
  QCOMPARE(catcher.seen.size(), warnings);
  for (const SeenMessage& seen : catcher.seen) {
    // Every warning is the same critical "Input Error" box.
    QCOMPARE(seen, Message("Input Error", "Ceck Input !", QMessageBox::Critical));
  }
  QCOMPARE(cell->text(), shown);
}

void CellEditingTest::pasteIsNotWarnedAbout() {
  MessageCatcher catcher;
  ui->V[3]->setFocus();
  // insert() puts the text in without going through key handling, so no warning is raised.
  // Validate then reports once.
  ui->V[3]->insert("0x");  // as a paste or a drop would
  QCOMPARE(ui->V[3]->text(), QString("0x"));
  QVERIFY(catcher.seen.isEmpty());
  Click(ui->cdValidate);  // and the grid sees what arrived
  QCOMPARE(catcher.seen, QList{Message("Quilvane", "Input Error!", QMessageBox::Critical)});
}

void CellEditingTest::doubleClicksAlternateWhateverCellTheyHit() {
  auto isSmall = [this](int index) {
    const CellBox* cell = ui->V[index];
    return cell->font().pointSize() == 8 && !cell->font().bold() &&
           cell->alignment() == (Qt::AlignLeft | Qt::AlignVCenter);
  };
  auto isLarge = [this](int index) {
    const CellBox* cell = ui->V[index];
    return cell->font().pointSize() == 24 && cell->font().bold() && cell->alignment() == Qt::AlignCenter;
  };
  QTest::keyClicks(ui->V[0], "4");
  QTest::mouseDClick(ui->V[0], Qt::LeftButton);
  QVERIFY(isSmall(0));
  QCOMPARE(ui->V[0]->text(), QString("4"));
  // The toggle is shared by the whole window, not kept per cell. After cell 0 went small, this
  // double click makes cell 1 large, and cell 0 keeps its small look.
  QTest::mouseDClick(ui->V[1], Qt::LeftButton);
  QVERIFY(isLarge(1));
  QVERIFY(isSmall(0));
  QTest::mouseDClick(ui->V[1], Qt::LeftButton);
  QVERIFY(isSmall(1));
  QTest::mouseDClick(ui->V[0], Qt::LeftButton);
  QVERIFY(isLarge(0));
  QCOMPARE(ui->V[0]->text(), QString("4"));
}

void CellEditingTest::resetAfterValidationUnlocksAndHidesTheInformation() {
  QTest::keyClicks(ui->V[0], "1");
  QTest::keyClicks(ui->V[40], "2");
  Click(ui->cdValidate);
  QVERIFY(!ui->V[0]->isEnabled());
  QVERIFY(ui->cdSolve->isEnabled());
  Click(ui->cdReset);
  // Reset empties and unlocks every cell and brings back the 24-point size.
  for (const CellBox* cell : ui->V) {
    QVERIFY(cell->text().isEmpty());
    QVERIFY(cell->isEnabled());
    QCOMPARE(cell->font().pointSize(), 24);
  }
  QVERIFY(!ui->cdSolve->isEnabled());
  QVERIFY(!ui->lbInfo->isVisible());
  QCOMPARE(QApplication::focusWidget(), ui->V[0]);
  QTest::keyClicks(ui->V[0], "3");
  Click(ui->cdValidate);
  // After a reset the information frame stays hidden, even through a new validation.
  QVERIFY(!ui->lbInfo->isVisible());
}

void CellEditingTest::resetKeepsTheLookOfASmallCell() {
  QTest::keyClicks(ui->V[7], "5");
  QTest::mouseDClick(ui->V[7], Qt::LeftButton);
  Click(ui->cdReset);
  const CellBox* cell = ui->V[7];
  QVERIFY(cell->text().isEmpty());
  QCOMPARE(cell->font().pointSize(), 24);
  // The reset cell keeps the small look's plain weight and left alignment, only at 24 points.
  QVERIFY(!cell->font().bold());
  QCOMPARE(cell->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
  // The next double click still follows the window-wide toggle: large.
  QTest::mouseDClick(ui->V[8], Qt::LeftButton);
  QCOMPARE(ui->V[8]->font().pointSize(), 24);
  // A number typed into the reset cell counts as an entry again.
  QTest::keyClicks(ui->V[7], "5");
  QTest::keyClicks(ui->V[6], "5");
  MessageCatcher catcher;
  Click(ui->cdValidate);
  // The two 5s in cells 6 and 7 share a row, and Validate reports exactly one message for them.
  QCOMPARE(catcher.seen.size(), 1);
}

void CellEditingTest::typeGrid(const QString& grid) {
  // The catcher lives through the typing, so any warnings are collected and dropped instead of
  // blocking the test.
  MessageCatcher typingWarnings;  // zeros and signs are warned about as they are typed
  for (int index = 0; index < 81; ++index) {
    // section picks the index-th blank-separated text, and "." leaves the cell empty.
    const QString text = grid.section(' ', index, index);
    if (text != ".") QTest::keyClicks(ui->V[index], text);
  }
}

// Grids are written as 81 texts separated by blanks, '.' for an empty cell.
static QString Spaced(const std::string& grid81) {
  // Each character becomes its own cell text, so "53." turns into "5 3 .".
  QStringList cells;
  for (char c : grid81) cells << QString(QChar(c));
  return cells.join(' ');
}

void CellEditingTest::testCommand_data() {
  QTest::addColumn<QString>("grid");
  QTest::addColumn<QList<int>>("doubleClicked");
  QTest::addColumn<QStringList>("messages");
  const std::string solution = PuzzleNamed("wikipedia_example").result;
  const QString bravo = "Bravo! The solution is correct.";
  const QString wrong = "The solution is not correct!";
  const QString incomplete = "Grid not complete !";

  QTest::newRow("correct") << Spaced(solution) << QList<int>{} << QStringList{bravo};
  std::string missing = solution;
  missing[40] = '.';
  // One empty cell yields two messages in order: the grid is incomplete, and then the solution is
  // not correct.
  QTest::newRow("one empty") << Spaced(missing) << QList<int>{} << QStringList{incomplete, wrong};
  // Double-clicking cell 40 turns its number temporary, and Test treats the cell as empty.
  QTest::newRow("temporary number") << Spaced(solution) << QList<int>{40} << QStringList{incomplete, wrong};
  std::string boxRepeat = solution;
  // Cell 10 (row 1, column 1) lies in box 0 with cell 0, so the copied digit repeats within the
  // box.
  boxRepeat[10] = boxRepeat[0];
  QTest::newRow("box repeat") << Spaced(boxRepeat) << QList<int>{} << QStringList{wrong};

  QStringList shifted;  // 11..19: out of range, but nothing repeats
  // A '1' is prefixed to each digit, so "5" becomes "15".
  for (char c : solution) shifted << "1" + QString(QChar(c));
  QTest::newRow("out of range") << shifted.join(' ') << QList<int>{} << QStringList{bravo};

  QStringList zeros;  // distinct numbers, with 0 in cells 0 and 40 (not peers)
  for (int index = 0; index < 81; ++index) zeros << QString::number(100 + index);
  // Cells 0 and 40 share no row, column or box, so their two zeros pass the check.
  zeros[0] = zeros[40] = "0";
  QTest::newRow("zeros apart") << zeros.join(' ') << QList<int>{} << QStringList{bravo};
  // Cell 40 gets a distinct number back, so the only zeros left are in cells 0 and 1, which share
  // row 0.
  zeros[40] = QString::number(140);
  zeros[1] = "0";
  QTest::newRow("zeros in a row") << zeros.join(' ') << QList<int>{} << QStringList{wrong};
}

void CellEditingTest::testCommand() {
  QFETCH(QString, grid);
  QFETCH(QList<int>, doubleClicked);
  QFETCH(QStringList, messages);
  typeGrid(grid);
  for (int index : doubleClicked) QTest::mouseDClick(ui->V[index], Qt::LeftButton);
  // Test must leave the grid exactly as it was.
  const QString before = ShownGrid(*ui);
  MessageCatcher catcher;
  Click(ui->CdTest);
  QStringList texts;
  for (const SeenMessage& seen : catcher.seen) {
    texts << seen.text;
    QCOMPARE(seen.title, QString("Quilvane"));
    // The icon expected follows the message's start: Warning for "Bravo", Information for "Grid"
    // and Critical for anything else.
    const QMessageBox::Icon icon = seen.text.startsWith("Bravo")  ? QMessageBox::Warning
                                   : seen.text.startsWith("Grid") ? QMessageBox::Information
                                                                  : QMessageBox::Critical;
    QCOMPARE(seen.icon, icon);
  }
  QCOMPARE(texts, messages);
  QCOMPARE(ShownGrid(*ui), before);
}

void CellEditingTest::testCommandOnAGridFilledByTheSolver() {
  typeGrid(Spaced(PuzzleNamed("wikipedia_example").givens));
  Click(ui->cdValidate);
  // Solve fills the validated grid, and Test then accepts the solver's result.
  Click(ui->cdSolve);
  MessageCatcher catcher;
  Click(ui->CdTest);
  QCOMPARE(catcher.seen, QList{Message("Quilvane", "Bravo! The solution is correct.", QMessageBox::Warning)});
}

void CellEditingTest::quitClosesTheWindow() {
  Click(ui->cdQuit);
  // Quit leaves the window hidden.
  QVERIFY(!window->isVisible());
}

QTEST_MAIN(CellEditingTest)
#include "cell_editing_test.moc"
