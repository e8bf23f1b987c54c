// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Quilvane developers

// Window tests of commands chosen while a search runs.

#include <QElapsedTimer>
#include <QtTest>

#include "puzzles.h"
#include "window_test_support.h"

using namespace quilvane;
using namespace quilvane::testing;

// Commands fired while a long search runs (platinum_blonde: about twelve
// million steps), each from a timer that the search's event turns deliver.
class SearchDuringCommandsTest : public WindowTestCase {
  Q_OBJECT

 public:
  SearchDuringCommandsTest() : WindowTestCase("Full Speed") {}

 private slots:
  void init();

  void resetStopsTheSearch();
  void validateWorksOnTheUsersPuzzle();
  void solveAgainRestartsFromTheUsersPuzzle();
  void testJudgesTheGridAsItStandsAndTheSearchGoesOn();
  void typingAndDoubleClicksDoNotDisturbTheSearch();
  void quitStopsTheSearch();
  void closingTheWindowStopsTheSearch();

 private:
  // Starts the search and runs during() from inside it once it is under way.
  void solveWhile(std::function<void()> during);
  bool searchIsUnderWay() const;

  Puzzle puzzle;
};

void SearchDuringCommandsTest::init() {
  puzzle = PuzzleNamed("platinum_blonde");
  OpenWindow();
  TypePuzzle(*ui, QString::fromStdString(puzzle.givens));
  Click(ui->cdValidate);
  QVERIFY(ui->cdSolve->isEnabled());
}

bool SearchDuringCommandsTest::searchIsUnderWay() const {
  // Free cells at the start of the grid hold tries.
  return !ui->V[0]->text().isEmpty() && ui->V[0]->isEnabled();
}

void SearchDuringCommandsTest::solveWhile(std::function<void()> during) {
  bool ran = false;
  QTimer::singleShot(50, window.get(), [&] {
    QVERIFY(searchIsUnderWay());
    during();
    ran = true;
  });
  Click(ui->cdSolve);
  QVERIFY(ran);
}

void SearchDuringCommandsTest::resetStopsTheSearch() {
  solveWhile([&] { Click(ui->cdReset); });
  QCOMPARE(ShownGrid(*ui), QString(81, '.'));
  for (const CellBox* cell : ui->V) QVERIFY(cell->isEnabled());
  QVERIFY(!ui->cdSolve->isEnabled());
  QCOMPARE(ui->statusText->text(), QString("Search stopped"));
}

// The search's tries are taken back first, so the validation locks the
// user's givens and nothing else, and finds no repeat in a valid puzzle.
void SearchDuringCommandsTest::validateWorksOnTheUsersPuzzle() {
  MessageCatcher catcher;
  QString afterValidate;
  solveWhile([&] {
    Click(ui->cdValidate);
    afterValidate = ShownGrid(*ui);
  });
  QCOMPARE(afterValidate, QString::fromStdString(puzzle.givens));
  QCOMPARE(ShownGrid(*ui), afterValidate);
  for (int index = 0; index < 81; ++index) QCOMPARE(ui->V[index]->isEnabled(), puzzle.givens[index] == '.');
  QVERIFY(catcher.seen.isEmpty());
  QVERIFY(ui->cdSolve->isEnabled());
  QTRY_COMPARE(ui->statusText->text(),
               QString("This puzzle has exactly one solution. Beyond the hints: needs a guess"));
}

// The second search starts from the user's puzzle, not from the first one's
// tries, and so solves it; the first one writes nothing more.
void SearchDuringCommandsTest::solveAgainRestartsFromTheUsersPuzzle() {
  MessageCatcher catcher;
  QString afterSecondSearch;
  solveWhile([&] {
    Click(ui->cdSolve);
    afterSecondSearch = ShownGrid(*ui);
  });
  QCOMPARE(afterSecondSearch, QString::fromStdString(puzzle.result));
  QCOMPARE(ShownGrid(*ui), afterSecondSearch);
  QVERIFY(catcher.seen.isEmpty());
  for (int index = 0; index < 81; ++index) QCOMPARE(ui->V[index]->isEnabled(), puzzle.givens[index] == '.');
  QVERIFY(!ui->cdSolve->isEnabled());
  QVERIFY2(ui->statusText->text().startsWith("Solved in 12,059,739 steps ("), qPrintable(ui->statusText->text()));
}

void SearchDuringCommandsTest::testJudgesTheGridAsItStandsAndTheSearchGoesOn() {
  QStringList gridsWhileShown;
  MessageCatcher catcher([&] {
    gridsWhileShown << ShownGrid(*ui);
    QTest::qWait(30);  // the search must not move while a message is up
    gridsWhileShown << ShownGrid(*ui);
  });
  QString atClick;
  solveWhile([&] {
    atClick = ShownGrid(*ui);
    Click(ui->CdTest);
  });
  QCOMPARE(catcher.seen.size(), 2);
  QCOMPARE(catcher.seen[0].text, QString("Grid not complete !"));
  QCOMPARE(catcher.seen[1].text, QString("The solution is not correct!"));
  for (const QString& grid : gridsWhileShown) QCOMPARE(grid, atClick);
  QCOMPARE(ShownGrid(*ui), QString::fromStdString(puzzle.result));
  QVERIFY(!ui->cdSolve->isEnabled());
}

void SearchDuringCommandsTest::typingAndDoubleClicksDoNotDisturbTheSearch() {
  MessageCatcher catcher;
  solveWhile([&] {
    QTest::mouseDClick(ui->V[80], Qt::LeftButton);
    QTest::keyClick(ui->V[80], Qt::Key_0);
  });
  QCOMPARE(catcher.seen, QList{Message("Input Error", "Ceck Input !", QMessageBox::Critical)});
  QCOMPARE(ShownGrid(*ui), QString::fromStdString(puzzle.result));
  // The search wrote the last cell after the double click: full size again.
  QCOMPARE(ui->V[80]->font().pointSize(), 24);
}

void SearchDuringCommandsTest::quitStopsTheSearch() {
  QString atQuit;
  solveWhile([&] {
    Click(ui->cdQuit);
    atQuit = ShownGrid(*ui);
  });
  QVERIFY(!window->isVisible());
  QCOMPARE(ShownGrid(*ui), atQuit);
  QVERIFY(ShownGrid(*ui) != QString::fromStdString(puzzle.result));
}

void SearchDuringCommandsTest::closingTheWindowStopsTheSearch() {
  QString atClose;
  QElapsedTimer sinceClose;
  solveWhile([&] {
    window->close();
    atClose = ShownGrid(*ui);
    sinceClose.start();
  });
  QVERIFY(sinceClose.elapsed() < 500);
  QVERIFY(!window->isVisible());
  QCOMPARE(ShownGrid(*ui), atClose);
}

QTEST_MAIN(SearchDuringCommandsTest)
#include "search_during_commands_test.moc"
