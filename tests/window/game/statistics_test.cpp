// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Window tests of best times: a new puzzle solved by the player counts, one the computer solved does not.

#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QtTest>

#include "game/game_files.h"
#include "solving/solution_count.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

class StatisticsTest : public WindowTestCase {
  Q_OBJECT

 public:
  StatisticsTest() : WindowTestCase("Full Speed") {}

 private slots:
  void aNewPuzzleSolvedByThePlayerCounts();
  void aComputerSolutionDoesNotCount();
  void aNewPuzzleSolvedOnThePlayersBoardCounts();
  void aHintTellingADigitTakesTheBestTimeAway();
  void undoingANewPuzzleBringsBackTheOldGame();
  void damagedStatisticsAreSetAside();

 private:
  // Ctrl+1 pressed in `keys` (the first classic cell when none).
  DigitGrid newEasyPuzzle(QWidget* keys = nullptr);
  // Types every free cell's digit of the solution on the player's board.
  void solveOnPlayersBoard(PlayerBoard* board, const DigitGrid& givens);
  // The Statistics dialog's rows as shown: "Easy: 1 1 0:03 0:03 100% 1 1".
  QStringList shownStatistics();
};

DigitGrid StatisticsTest::newEasyPuzzle(QWidget* keys) { return NewEasyPuzzle(*ui, keys ? keys : ui->V[0]); }

void StatisticsTest::solveOnPlayersBoard(PlayerBoard* board, const DigitGrid& givens) {
  QVERIFY(OneSolution(givens) != DigitGrid{});
  TypeSolutionOnBoard(board, givens);
}

QStringList StatisticsTest::shownStatistics() {
  QStringList rows;
  DialogDriver driver([&](QDialog* dialog) {
    auto* table = dialog->findChild<QTableWidget*>("statisticsTable");
    QVERIFY(table);
    for (int row = 0; row < table->rowCount(); ++row) {
      QStringList cells;
      for (int column = 0; column < table->columnCount(); ++column) cells << table->item(row, column)->text();
      rows << table->verticalHeaderItem(row)->text() + ": " + cells.join(' ');
    }
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  [&] { QVERIFY(ClickMenus(*window, {"Help", "Statistics"})); }();
  return rows;
}

// Every cell typed right and TEST YOUR SOLUTION says so: the time counts
// under Easy, and stays after the program starts again.
void StatisticsTest::aNewPuzzleSolvedByThePlayerCounts() {
  const DigitGrid givens = newEasyPuzzle();
  DigitGrid solution{};
  QCOMPARE(CountSolutions(givens, &solution), SolutionCount::One);
  for (int index = 0; index < kCellCount; ++index) {
    if (givens[index] == 0) QTest::keyClicks(ui->V[index], QString::number(solution[index]));
  }
  MessageCatcher catcher;
  Click(ui->CdTest);
  QCOMPARE(catcher.seen.size(), 1);
  QCOMPARE(catcher.seen.constFirst().text, QString("Bravo! The solution is correct."));
  QVERIFY2(ui->statusText->text().startsWith("Solved in "), qPrintable(ui->statusText->text()));

  const QStringList rows = shownStatistics();
  QCOMPARE(rows.size(), 4);
  QVERIFY2(QRegularExpression("^Easy: 1 1 \\d+:\\d\\d \\d+:\\d\\d 100% 1 1$").match(rows[0]).hasMatch(),
           qPrintable(rows[0]));
  QCOMPARE(rows[1], QString("Medium: 0 0 \u2013 \u2013 \u2013 0 0"));

  // Testing again counts nothing more.
  Click(ui->CdTest);
  RestartWindow();
  QCOMPARE(shownStatistics(), rows);
}

void StatisticsTest::aComputerSolutionDoesNotCount() {
  newEasyPuzzle();
  Click(ui->cdSolve);
  MessageCatcher catcher;
  Click(ui->CdTest);
  QCOMPARE(catcher.seen.constFirst().text, QString("Bravo! The solution is correct."));
  QCOMPARE(shownStatistics().value(0), QString("Easy: 1 0 \u2013 \u2013 0% 0 0"));
}

// The last right digit ends the game on the player's board: no button to
// press, the time is said and counts under Easy.
void StatisticsTest::aNewPuzzleSolvedOnThePlayersBoardCounts() {
  PlayerBoard* board = ShowPlayersBoard(*window);
  QVERIFY(board);
  const DigitGrid givens = newEasyPuzzle(board);
  MessageCatcher catcher;
  solveOnPlayersBoard(board, givens);
  QVERIFY2(ui->statusText->text().startsWith("Solved in "), qPrintable(ui->statusText->text()));
  QCOMPARE(catcher.seen.size(), 0);
  const QStringList rows = shownStatistics();
  QVERIFY2(QRegularExpression("^Easy: 1 1 \\d+:\\d\\d \\d+:\\d\\d 100% 1 1$").match(rows.value(0)).hasMatch(),
           qPrintable(rows.value(0)));
}

// A hint that names a digit of the solution outright (here: a wrong entry
// and what belongs there) is help, as a computer solution is.
void StatisticsTest::aHintTellingADigitTakesTheBestTimeAway() {
  PlayerBoard* board = ShowPlayersBoard(*window);
  QVERIFY(board);
  const DigitGrid givens = newEasyPuzzle(board);
  DigitGrid solution{};
  QCOMPARE(CountSolutions(givens, &solution), SolutionCount::One);
  const int free = static_cast<int>(std::find(givens.begin(), givens.end(), 0) - givens.begin());
  ClickCell(board, free);
  QTest::keyClick(board, static_cast<Qt::Key>(Qt::Key_0 + solution[free] % 9 + 1));  // wrong
  QVERIFY(WindowActiveAgain(*window, board));
  QTest::keyClick(board, Qt::Key_H, Qt::ControlModifier);
  QVERIFY2(ui->statusText->text().contains("but the solution has"), qPrintable(ui->statusText->text()));
  solveOnPlayersBoard(board, givens);
  QCOMPARE(shownStatistics().value(0), QString("Easy: 1 0 \u2013 \u2013 0% 0 0"));
}

// An Easy puzzle replaced by a Medium one and brought back by Undo is the
// Easy game again: solved, it counts under Easy.
void StatisticsTest::undoingANewPuzzleBringsBackTheOldGame() {
  PlayerBoard* board = ShowPlayersBoard(*window);
  QVERIFY(board);
  const DigitGrid easy = newEasyPuzzle(board);
  const QString easyGrid = ShownGrid(*ui);
  QVERIFY(WindowActiveAgain(*window, board));
  QTest::keyClick(board, Qt::Key_2, Qt::ControlModifier);
  QVERIFY(QTest::qWaitFor([&] { return ShownGrid(*ui) != easyGrid; }, 30000));
  QVERIFY(WindowActiveAgain(*window, board));
  QTest::keyClick(board, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(ShownGrid(*ui), easyGrid);
  solveOnPlayersBoard(board, easy);
  QVERIFY2(ui->statusText->text().startsWith("Solved in "), qPrintable(ui->statusText->text()));
  const QStringList rows = shownStatistics();
  QVERIFY2(rows.value(0).startsWith("Easy: 1 1 "), qPrintable(rows.value(0)));
  QCOMPARE(rows.value(1), QString("Medium: 1 0 \u2013 \u2013 0% 0 0"));
}

void StatisticsTest::damagedStatisticsAreSetAside() {
  CloseWindow();
  QVERIFY(QDir().mkpath(DataFolder()));
  QFile file(StatisticsPath());
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("# Quilvane statistics, format 1\neasy 1 5 0 0\n");
  file.close();
  OpenWindow();
  QVERIFY2(ui->statusText->text().startsWith("The statistics could not be read (Line 2:"),
           qPrintable(ui->statusText->text()));
  QVERIFY(!QFile::exists(StatisticsPath()));
  QCOMPARE(QDir(DataFolder()).entryList({"statistics.txt.damaged-*"}, QDir::Files).size(), 1);
  QCOMPARE(shownStatistics().value(0), QString("Easy: 0 0 \u2013 \u2013 \u2013 0 0"));
}

QTEST_MAIN(StatisticsTest)
#include "statistics_test.moc"
